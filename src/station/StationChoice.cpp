/*
 * Ties the station and name on the sign-in page to the device's settings. LoadStation fills the
 * fields from the settings and RememberStation writes them back. In between, ChooseStation makes
 * each switch, and the resolve methods normalise the typed address before judging it.
 */
#include "station/StationChoice.h"

#include "base/Hash.h"
#include "base/Text.h"
#include "engine/Engine.h"

namespace jichuan {
namespace {

constexpr char kServerKey[] = "server";
constexpr char kAccountKey[] = "account";
constexpr char kLanKey[] = "lanAddress";

// The address is trimmed before hashing, so one typed with a trailing slash finds the same name as
// one without.
std::string NameKey(std::string_view address) {
    return "lastname." + KeyHash(TrimAddress(address));
}

}  // namespace

void StationChoice::LoadStation() {
    // The address must be set first, because ChosenWorld and LastName below work from it.
    session.url = engine.settings.GetString(kServerKey, worlds.Address(1));
    customStation = ChosenWorld() == 0;
    privateUrl = customStation ? session.url : engine.settings.GetString(kLanKey, "http://127.0.0.1:18772");
    loginName = LastName(session.url);
}

// A full disk must not stop the sign-in: a write in doubt may be waiting to be checked.
void StationChoice::RememberStation() {
    Settings& settings = engine.settings;
    settings.SetString(kServerKey, session.url);
    settings.SetString(kAccountKey, Trim(loginName));
    settings.SetString(NameKey(session.url), Trim(loginName));
    if (ChosenWorld() == 0) settings.SetString(kLanKey, session.url);
    settings.TryFlush();
}

// A name stored for this very address wins. The single account entry is the fallback, and only for
// the station remembered last, so one station's name is not offered to another.
std::string StationChoice::LastName(const std::string& address) const {
    const Settings& settings = engine.settings;
    const bool lastVisited = address == settings.GetString(kServerKey);
    return settings.GetString(NameKey(address), lastVisited ? settings.GetString(kAccountKey) : "");
}

int StationChoice::LastWorld() const {
    return worlds.CloudId(engine.settings.GetString(kServerKey));
}

bool StationChoice::ResolveEndpoint() {
    session.url = worlds.Normalize(session.url);
    if (SafeEndpoint(session.url)) return true;
    shell.Tell("请填写内网 IP 和端口，公网需用 HTTPS");
    return false;
}

bool StationChoice::ResolveAccount() {
    if (!ResolveEndpoint()) return false;
    if (Utf16Length(Trim(loginName)) >= 2 && Utf16Length(password) >= 6) return true;
    shell.Tell("账号至少两字，口令至少六位");
    return false;
}

void StationChoice::ChooseStation(std::string address, bool custom) {
    if (session.busy || (custom == customStation && address == session.url)) return;
    // Only leaving a private station for a public one updates the address that SwitchKind returns
    // to.
    if (customStation && !custom) privateUrl = session.url;
    session.url = std::move(address);
    customStation = custom;
    // A password typed for one station must not go to the next.
    Wipe(password);
    loginName = LastName(session.url);
    if (changed) changed();
    shell.Draw();
}

void StationChoice::SwitchKind() {
    ChooseStation(customStation ? worlds.Address(LastWorld()) : privateUrl, !customStation);
}

void StationChoice::SwitchPort(int port) {
    if (const auto address = worlds.WithPort(session.url, port)) {
        ChooseStation(*address, true);
    } else {
        shell.Tell("请先填写电脑的局域网 IP 地址");
    }
}

}  // namespace jichuan
