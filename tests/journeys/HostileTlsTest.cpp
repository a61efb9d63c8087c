// The real program beside strangers who knock on its HTTPS port and never finish a handshake, while a player plays over
// HTTPS.
#include <future>
#include <thread>

#include "journeys/HostileStation.h"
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

class HostileTls : public HostileStation {
protected:
    HostileTls() { Serve(); }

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
};

TEST_F(HostileTls, CrowdsThatNeverFinishAHandshakeAreCutOffWhileThePlayerPlaysOverHttps) {
    Arrive(9000);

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
    ASSERT_NO_FATAL_FAILURE(BuyWhile([&] { return !allCut() && bought < 200; }));
    EXPECT_GT(bought, 10);
    for (size_t row = 0; row < crowds.size(); ++row) {
        EXPECT_EQ(crowds[row].get(), kKnocks[row].count) << "should be cut off: those who send " << kKnocks[row].what;
    }

    player->Restart().Login("阿栗", kPassword);
    EXPECT_EQ(player->Page(), "home");
    EXPECT_EQ(process->Stop(SIGTERM), 0);
    EXPECT_EQ(Operate().coins, coins) << "each purchase once";
}

}  // namespace
}  // namespace jichuan
