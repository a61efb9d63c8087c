#pragma once

#include "station/Bulletin.h"
#include "station/Courier.h"
#include "station/Entrance.h"
#include "station/Identity.h"
#include "station/NetworkCheck.h"
#include "station/PageHooks.h"
#include "station/PostKeeper.h"
#include "station/Receipts.h"
#include "station/StationChoice.h"
#include "station/TitlePage.h"

namespace jichuan {

// Everything between the player and the station, put together. Each part uses only those declared before it.
struct StationClient {
    // Restores the remembered station and account. The listener is not called until a request is made.
    StationClient(const Context& context, const Deployment& deployment, ReplyListener& listener);
    StationClient(const StationClient&) = delete;

    // Signs the token out in the background and forgets the account. The station and the name stay chosen, and a
    // ticket stays on the device.
    void SignOut();

    Session& session;
    PageHooks hooks;
    StationChoice choice;
    PostKeeper keeper;
    NetworkCheck networkCheck;
    Identity identity;
    Bulletin bulletin;
    Courier courier;
    Receipts receipts;
    TitlePage title;
    Entrance entrance;
};

}  // namespace jichuan
