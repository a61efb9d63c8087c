#pragma once

#include <string>

#include "engine/Routine.h"
#include "ui/Context.h"
#include "wire/Request.h"

namespace jichuan {

class Bulletin;
class Identity;
class NetworkCheck;
class PostKeeper;
class ReplyListener;
class StationChoice;
class StationLink;

// Carries every request to the station's /api and brings the outcome back, one at a time. It decides whether a reply
// may be believed; what each feature makes of it is the listener's business.
class Courier : Context {
public:
    struct Parts {
        ReplyListener& listener;
        StationChoice& choice;
        PostKeeper& keeper;
        NetworkCheck& networkCheck;
        Identity& identity;
        Bulletin& bulletin;
    };

    Courier(const Context& context, const Parts& parts) : Context(context), parts(parts) {}

    // Stamps the request with `rid`, `rev` and `token` and sends it. Dropped while another is in flight.
    void Call(Request request);
    void Send(std::string op, int target = 0, std::string text = {});
    // Signs in or registers, whichever page is shown.
    void Connect();

    // Makes a checked reply the current state.
    void Accept(Reply reply);
    // Signs a token out in the background. Nobody waits for the answer.
    void EndSession(std::string token);

private:
    void Stamp(Request& request) const;
    Routine Transmit(Request request, bool marked);
    void Settle(const Request& request, std::optional<Reply> reply, const std::string& issue, bool marked);

    void Fail(const Request& request, const Reply* reply, const std::string& issue, bool marked);
    void ShowMaintenance(const Request& request, const Reply& reply, bool marked);
    bool CheckSuccess(const Request& request, const Reply& reply);
    void Succeed(const Request& request, Reply reply);
    void SignOutWith(std::string message);

    Routine TransmitSignIn(Request request);
    bool TurnsAwayOldClient();
    bool WorldIsOpen(const Request& request, const StationLink& probe);
    void SignInLost(const Request& request, const std::string& issue);
    void CompleteSignIn(const Request& request, const Reply& reply);

    Parts parts;
};

bool SigningIn(const Request& request);

}  // namespace jichuan
