// The real program beside strangers who knock on its HTTPS port and never finish a handshake, while a player plays over
// HTTPS.
#include <future>
#include <thread>

#include "app/Trail.h"
#include "support/Journey.h"
#include "support/StationProcess.h"
#include "support/Stranger.h"

namespace jichuan {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// What a crowd of strangers sends before it falls silent. 200 come from each address.
struct Knock {
    const char* what;
    std::string_view first;
    int count;
};

const Knock kKnocks[] = {
    {"nothing", "", 1200},
    {"a byte of a handshake", "\x16", 300},
    {"the start of a hello", {"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11}, 300},
    {"plain HTTP", "GET /bulletin HTTP/1.1\r\nHost: station\r\n\r\n", 200},
};

int PortOf(const std::string& url) {
    return ParseInteger(Split(url, ':').back()).value();
}

class HostileTls : public Journey {
protected:
    HostileTls() {
        const std::string secure = process.AwaitReady().secure;
        securePort = PortOf(secure);
        player.emplace(
            Player::Options{.data = folder.Path("device"),
                            .deployment = {.publicStation = secure, .trustedCertificate = data + "/certificate.pem"}});
    }

    Hero Operate(const std::string& options = "") {
        return FromJson<Hero>(StationProcess(fmt::format("hero 阿栗 --data '{}' {}", data, options)).ReadLine());
    }

    // Returns how many of the crowd the station has hung up on, once all of them or after 20 s.
    std::future<int> Knock(const Knock& knock, int address) {
        return std::async(std::launch::async, [this, knock, address] {
            std::vector<std::unique_ptr<Stranger>> strangers;
            for (int one = 0; one < knock.count; ++one) {
                const std::string from = fmt::format("127.0.3.{}", address + one / 200);
                strangers.push_back(std::make_unique<Stranger>(from, securePort));
                EXPECT_TRUE(strangers.back()->Connected()) << from;
                strangers.back()->Send(knock.first);
            }
            int cut = 0;
            for (const auto until = Steady::now() + 20s; cut < knock.count && Steady::now() < until;) {
                std::this_thread::sleep_for(250ms);
                cut = static_cast<int>(std::ranges::count_if(strangers, [](const auto& one) { return one->HungUp(); }));
            }
            return cut;
        });
    }

    const std::string data = folder.Path("served");
    StationProcess process{"serve --port 0 --data '" + data + "'"};
    int securePort = 0;
    std::optional<Player> player;
};

TEST_F(HostileTls, CrowdsThatNeverFinishAHandshakeAreCutOffWhileThePlayerPlaysOverHttps) {
    constexpr int kPrice = 35;
    player->Register("阿栗", kPassword).Go("home").Tap("自己逛逛");
    int coins = Operate(R"(--set '{"coins":9000}')").coins;
    player->Login("阿栗", kPassword);

    std::vector<std::future<int>> crowds;
    int address = 1;
    for (const struct Knock& knock : kKnocks) {
        crowds.push_back(Knock(knock, address));
        address += (knock.count + 199) / 200;
    }
    const auto allCut = [&] {
        return std::ranges::all_of(crowds,
                                   [](const auto& crowd) { return crowd.wait_for(0s) == std::future_status::ready; });
    };
    int bought = 0;
    while (!allCut() && bought < 200) {
        player->Trail().Act("buy", 0);
        player->Settle();
        ASSERT_NE(player->Page(), "receipts") << "the purchase should be settled at once";
        coins -= kPrice;
        ++bought;
        ASSERT_EQ(player->Hero().coins, coins);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_GT(bought, 10);
    for (size_t row = 0; row < crowds.size(); ++row) {
        EXPECT_EQ(crowds[row].get(), kKnocks[row].count) << "should be cut off: those who send " << kKnocks[row].what;
    }

    player->Restart().Login("阿栗", kPassword);
    EXPECT_EQ(player->Page(), "home");
    EXPECT_EQ(process.Stop(SIGTERM), 0);
    EXPECT_EQ(Operate().coins, coins) << "each purchase once";
}

}  // namespace
}  // namespace jichuan
