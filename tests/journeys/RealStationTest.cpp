// The real client against the real program, over HTTPS, as `./play` sets them up.
#include <thread>

#include "app/Trail.h"
#include "engine/Engine.h"
#include "support/Journey.h"
#include "support/StationProcess.h"

namespace jichuan {
namespace {

using namespace std::chrono_literals;

class RealStation : public Journey {
protected:
    // Each start takes other ports.
    std::string Serve() { return process.emplace("serve --port 0 --data '" + data + "'").AwaitReady().secure; }

    Hero Operate(const std::string& options = "") {
        return FromJson<Hero>(StationProcess(fmt::format("hero 阿栗 --data '{}' {}", data, options)).ReadLine());
    }

    // Posts a purchase and runs no frame, so the answer stays unread.
    void StartBuying() { player.Trail().Act("buy", 0); }

    // Kills the station, starts it again and returns whether the player learns that the purchase was made.
    bool ToldBoughtAfterKill(bool clientDiesToo) {
        process->Stop(SIGKILL);
        clientDiesToo ? player.Restart() : player.Settle();
        player.Session().url = Serve();
        if (clientDiesToo) player.Login("阿栗", kPassword);
        if (player.Page() != "receipts") return true;  // the answer got through first

        EXPECT_TRUE(Sees(player, "集市交易"));
        const bool applied = player.Tap("核对上次操作").Sees("已生效");
        EXPECT_NE(player.Sees("未生效"), applied);
        EXPECT_EQ(player.Tap("回到山居").Page(), "home");
        return applied;
    }

    const std::string data = folder.Path("served");
    std::optional<StationProcess> process;
    Player player{{.data = folder.Path("device"),
                   .deployment = {.publicStation = Serve(), .trustedCertificate = data + "/certificate.pem"}}};
};

TEST_F(RealStation, AFirstRunLeadsThroughTheStoryToHome) {
    player.Tap("注册账号").Tap("2 至 12 字").Type("阿栗").Tap("至少 6 位").Type(kPassword);
    player.Tap("选择心法").Drag({400, 420}, {200, 420}).Tap("注册并启程");
    ASSERT_EQ(player.Page(), "origin");
    for (int seconds = 0; seconds < 60 && !player.Sees("一起下山"); ++seconds) player.Engine().Step(1);

    EXPECT_EQ(player.Tap("一起下山").Page(), "home");
    Look(player, "first-home");
    player.Tap("自己逛逛");
    EXPECT_EQ(Operate().path, 1);

    player.Restart().Tap("进入驿站").Tap("至少 6 位").Type(kPassword).Tap("登录   山间驿站");
    EXPECT_EQ(player.Page(), "home");
    EXPECT_EQ(player.Hero().name, "阿栗");
}

TEST_F(RealStation, AWriteCutOffByAKillHappensOnceOrNeverAndThePlayerIsToldWhich) {
    constexpr int kPrice = 35;
    player.Register("阿栗", kPassword).Go("home").Tap("自己逛逛");
    int coins = Operate(R"(--set '{"coins":9000}')").coins;
    player.Login("阿栗", kPassword);
    const auto expectTruth = [&](bool toldBought) {
        if (toldBought) coins -= kPrice;
        EXPECT_EQ(Operate().coins, coins);
        EXPECT_EQ(player.Hero().coins, coins);
        EXPECT_FALSE(Disk().Exists(player.Trail().station.keeper.TicketPath()));
        return toldBought;
    };

    // Before the station has read the request.
    process->Freeze();
    StartBuying();
    EXPECT_FALSE(expectTruth(ToldBoughtAfterKill(false)));

    // After the commit, with the answer unread.
    process->Freeze();
    StartBuying();
    process->Thaw();
    for (int look = 0; look < 200 && Operate().coins == coins; ++look) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(expectTruth(ToldBoughtAfterKill(true)));

    // And at moments in between, where either outcome is right.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        StartBuying();
        std::this_thread::sleep_for(100us * (1 << round));
        expectTruth(ToldBoughtAfterKill(round % 2 == 1));
    }
}

}  // namespace
}  // namespace jichuan
