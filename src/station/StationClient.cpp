/*
 * Builds the parts in their declared order, since later ones hold references to earlier ones, and
 * then restores the remembered station. Signing out resets the session, the account and what the
 * bulletin said.
 */
#include "station/StationClient.h"

#include "base/Text.h"

namespace jichuan {

StationClient::StationClient(const Context& context, const Deployment& deployment, ReplyListener& listener)
    : session(context.session),
      choice(context, deployment),
      keeper(context, listener),
      networkCheck(context, choice, hooks.editions),
      identity(context, choice),
      bulletin(context, choice, networkCheck, identity),
      courier(context, {listener, choice, keeper, networkCheck, identity, bulletin}),
      receipts({context, courier}, keeper, hooks.receipts),
      title(context, networkCheck, hooks),
      entrance({context, courier}, choice, networkCheck, bulletin, identity) {
    choice.LoadStation();
    // Attached after LoadStation; from here on each change of station drops the bulletin received
    // from the previous one.
    choice.changed = [this] { bulletin.station.reset(); };
}

void StationClient::SignOut() {
    // This must come before the token is wiped below, as the request needs it.
    if (session.net) courier.EndSession(session.token);
    session.net.reset();
    session.h.reset();
    ++session.adoptions;
    Wipe(session.token);
    session.postBox.clear();
    session.clockOffset = 0;

    Wipe(choice.password);
    identity.ClearIdentity();
    identity.hasRecovery = false;
    bulletin.station.reset();
    keeper.ResetPost();
}

}  // namespace jichuan
