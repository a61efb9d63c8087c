#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Deployment.h"
#include "station/StationAddress.h"
#include "ui/Context.h"

namespace jichuan {

// What the player settles before signing in: the station (`Session::url`), the account and the path. The device
// remembers the station and the name, never the password.
class StationChoice : Context {
public:
    StationChoice(const Context& context, const Deployment& deployment)
        : Context(context), deployment(deployment), worlds(deployment.PublicStation()) {}

    void LoadStation();
    void RememberStation();

    // 1 or 2 for the public worlds, 0 for a private station.
    int ChosenWorld() const { return worlds.CloudId(session.url); }
    int LastWorld() const;

    // Tidies the typed address. False, with a toast, when nothing may be sent to it.
    bool ResolveEndpoint();
    // The same for the address, the name and the password together.
    bool ResolveAccount();

    void ChooseStation(std::string address, bool custom);
    // From the public worlds to the last private address, or back.
    void SwitchKind();
    void SwitchPort(int port);

    const Deployment deployment;
    const PublicWorlds worlds;
    bool customStation = false;
    std::string loginName;
    std::string password;
    bool choosing = false;  // the register page shows the path chooser
    int path = 0;
    // On every change of station: whatever the last one said of itself no longer holds.
    std::function<void()> changed;

private:
    std::string LastName(const std::string& address) const;

    std::string privateUrl;
};

}  // namespace jichuan
