#include "journeys/HostileStation.h"

#include <thread>

#include "app/Trail.h"
#include "support/Stranger.h"

namespace jichuan {
namespace {

int PortOf(const std::string& url) {
    return ParseInteger(Split(url, ':').back()).value();
}

}  // namespace

// The strangers of one test may hold thousands of sockets.
HostileStation::HostileStation() {
    AllowAllDescriptors();
}

void HostileStation::Serve(const std::string& options, const std::string& device) {
    process.emplace(fmt::format("serve --port 0 --data '{}' {}", data, options));
    const StationProcess::Addresses addresses = process->AwaitReady();
    securePort = PortOf(addresses.secure);
    plainPort = PortOf(addresses.firstWorld);
    player.emplace(Player::Options{
        .data = folder.Path(device),
        .deployment = {.publicStation = addresses.secure, .trustedCertificate = data + "/certificate.pem"}});
}

void HostileStation::Arrive(int given) {
    player->Register("阿栗", kPassword).Go("home").Tap("自己逛逛");
    coins = Operate(fmt::format(R"(--set '{{"coins":{}}}')", given)).coins;
    player->Login("阿栗", kPassword);
}

Hero HostileStation::Operate(const std::string& options) {
    return FromJson<Hero>(StationProcess(fmt::format("hero 阿栗 --data '{}' {}", data, options)).ReadLine());
}

void HostileStation::BuyWhile(const std::function<bool()>& lasts, const std::function<void()>& each,
                              std::chrono::milliseconds pause) {
    do {
        const int herbs = player->Hero().herbs;
        player->Trail().Act("buy", 0);
        player->Settle();
        ASSERT_NE(player->Page(), "receipts") << "the purchase should be settled at once";
        coins -= kPrice;
        ++bought;
        ASSERT_EQ(player->Hero().coins, coins);
        ASSERT_EQ(player->Hero().herbs, herbs + 6);
        ASSERT_NO_FATAL_FAILURE(each());
        std::this_thread::sleep_for(pause);  // a brisk player, for as long as the attack lasts
    } while (lasts());
}

}  // namespace jichuan
