/*
 * Breaks writes to the station at every point and checks that the player is told the truth about
 * each one. Before an action is sent, a ticket with its number is kept in a file, and it goes once
 * the outcome is known. If the reply is missing or doubtful, the ticket stays, further actions are
 * held back, and a check asks the station for a verdict. The receipt book lists the writes that
 * took effect, and the last tests cover its pages.
 */
#include "app/Trail.h"
#include "engine/Engine.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class Tickets : public Journey {
protected:
    Player& Act(std::string action, int arg = 0) {
        player.Trail().Act(std::move(action), arg);
        return player.Settle();
    }

    // A restart drops everything held in memory, so whatever the player still knows about a lost
    // action comes from the disk.
    Player& ComeBack() { return player.Restart().Login("阿栗", kPassword); }
    // Reads the station's own hero, since the client's copy may be behind when a reply is lost.
    int Breaths() { return station.HeroOf(kWorld, "阿栗").breath; }

    // The order of these members matters: the path comes from the player, who must be registered
    // first. The separate disk is not touched by the faults that a test sets on the player's
    // engine.
    Player& player = Register("阿栗");
    const std::string file = player.Trail().station.keeper.TicketPath();
    const Disk disk;
};

TEST_F(Tickets, ALostReplyIsSettledOnceEvenAfterARestart) {
    network.DropNextReply();
    EXPECT_TRUE(Sees(Act("breath"), "上次操作待核对"));
    EXPECT_TRUE(Sees(player, "吐纳"));
    Look(player, "receipts-check");
    // While the first action is unsettled a second is not sent, so the count stays at one.
    Act("breath");
    EXPECT_EQ(network.Count("act", "breath"), 1);

    ComeBack();
    network.down = true;
    EXPECT_TRUE(Sees(player.Tap("核对上次操作"), "尚未核实，请检查网络后再次核对。"));
    network.down = false;
    EXPECT_TRUE(Sees(player.Tap("核对上次操作"), "已生效"));
    Look(player, "receipts-applied");
    EXPECT_EQ(player.Tap("回到山居").Page(), "home");
    EXPECT_EQ(player.Hero().breath, 3);
    EXPECT_FALSE(disk.Exists(file));
}

TEST_F(Tickets, ALostRequestCannotLandLate) {
    network.DropNextRequest();
    Act("breath");
    const Request lost = network.posted.back();
    // Asking for the verdict also closes the number. When the lost request is delivered afterwards
    // it must do nothing, and the station still has 4 breaths.
    EXPECT_TRUE(Sees(player.Tap("核对上次操作"), "未生效"));
    Look(player, "receipts-absent");

    network.Deliver({std::string(kAddress) + "/api", ToJson(lost)});
    EXPECT_EQ(Breaths(), 4);
    EXPECT_EQ(player.Back().Page(), "home");
    EXPECT_EQ(Act("breath").Hero().breath, 3);
}

TEST_F(Tickets, AnAmbiguousReplySettlesNothing) {
    // A wrong revision, a missing token and an unfamiliar code all leave open whether the action
    // happened. The station's "unknown" does not settle it either, so the player is sent to the
    // book, and by then the ticket is gone.
    for (void (*edit)(Reply&) :
         {+[](Reply& r) { ++r.rev; }, +[](Reply& r) { r.token.clear(); }, +[](Reply& r) { r = {.code = "ODD"}; }}) {
        network.EditNextReply(edit);
        EXPECT_TRUE(Sees(Act("breath"), "上次操作待核对"));
        network.EditNextReply([](Reply& r) { r.receiptBook->status = "unknown"; });
        EXPECT_TRUE(Sees(player.Tap("核对上次操作"), "核对订单"));
        Look(player, "receipts-unknown");
        EXPECT_TRUE(Sees(player.Tap("回执簿"), "最近"));
        EXPECT_FALSE(disk.Exists(file));
    }
}

TEST_F(Tickets, ADamagedFileCanBeDiscarded) {
    disk.Write(file, "1|torn");
    EXPECT_TRUE(Sees(ComeBack(), "上次留下的编号已损坏，无法核对。"));
    Look(player, "receipts-storage");
    EXPECT_TRUE(Sees(player.Tap("清理损坏编号").Tap("清理编号"), "尚无回执"));
    Look(player, "receipts-empty");
    EXPECT_FALSE(disk.Exists(file));
}

// Fails each file operation of a write in turn, under each thing that the network can do to it.
TEST_F(Tickets, AWriteHappensOnceOrNeverAndThePlayerIsToldWhich) {
    enum class Lost { Nothing, Reply, Request };
    for (const Lost lost : {Lost::Nothing, Lost::Reply, Lost::Request}) {
        // Steps counts the file operations of one run, and the nth of them fails. The loop ends
        // after the first run in which the fault was never reached: with three operations, the
        // fourth run sees only 3, and 3 >= 4 stops it. That last run shows the write with no disk
        // fault at all.
        for (int nth = 1, steps = 1; steps >= nth - 1; ++nth) {
            SCOPED_TRACE(nth);
            Edit(player, [](Hero& h) { h.breath = 4; });
            // A write that succeeds raises the revision by one, so this is the receipt to look for
            // in the book.
            const std::string receipt = "卷 " + std::to_string(player.Session().net->rev + 1);
            steps = 0;
            player.Engine().disk.fault = [&](Disk::Step, const std::string& path) {
                // Operations on the settings are left alone and not counted, since they are no
                // part of the write.
                return path.find("settings") == std::string::npos && ++steps == nth;
            };
            network.intercept = [&](const HttpRequest& request) {
                // A lost reply is still delivered to the station, so the write happens there,
                // while a lost request never arrives. The client sees the same network fault in
                // both cases.
                const HttpReply reply = lost == Lost::Request ? HttpReply{} : network.Deliver(request);
                return lost == Lost::Nothing ? reply : HttpReply{.fault = HttpFault::kNetwork};
            };
            const bool toldUnsent = Act("breath").Sees("本次操作未发送");
            // The network must work again before the player comes back, or no verdict could be
            // fetched.
            network.intercept = nullptr;

            // Either a verdict waits after the next sign-in, or the book has the answer.
            const bool held = ComeBack().Page() == "receipts";
            const bool toldApplied = held ? player.Tap("核对上次操作").Sees("已生效")
                                          : testing::Value(player.Go("receipts").Texts(), testing::Contains(receipt));
            EXPECT_EQ(Breaths(), toldApplied ? 3 : 4);
            // The write has taken effect exactly when it was sent and its request arrived. The
            // line after this one demands that a loss never passes in silence: either a ticket is
            // held or the player was told that nothing was sent.
            EXPECT_EQ(toldApplied, !toldUnsent && lost != Lost::Request);
            EXPECT_TRUE(held || toldUnsent || lost == Lost::Nothing);
            EXPECT_EQ(player.Back().Page(), "home");
            EXPECT_FALSE(disk.Exists(file));
        }
    }
}

TEST_F(Tickets, WithoutADataFolderTheyGoToOneThatEndsWithTheRun) {
    std::string scratch;
    {
        Player guest({.station = kAddress, .network = [this] { return network.Connect(); }});
        scratch = guest.Engine().dataFolder;
        ASSERT_NE(scratch, "");
        guest.Login("阿栗", kPassword);
        network.DropNextReply();
        guest.Trail().Act("breath", 0);
        EXPECT_THAT(disk.List(scratch), testing::Contains(testing::EndsWith(".pending")));
    }
    EXPECT_FALSE(disk.Exists(scratch));
}

TEST_F(Tickets, ANewHerosReceiptShowsEveryResource) {
    Act("buy", 0);
    EXPECT_TRUE(Sees(player.Go("more").Tap("回执簿"), "铜钱 -35    草药 +6"));
    const std::vector<std::string> texts = player.Tap("集市交易").Texts();
    Look(player, "receipts-detail");
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("现有 ")).Times(12));
    // The amount held is the second text after the resource's name. A resource the hero has none
    // of is still listed, with 0.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "灯芯")[2], "现有 0");
    EXPECT_EQ(player.Back().Back().Page(), "more");
}

TEST_F(Tickets, TheBookTurnsEightToAPage) {
    Edit(player, MidGame);
    for (int i = 0; i < 20; ++i) Act("buy", i % 3);
    Look(player.Go("receipts").Tap("下一页"), "receipts-list");
    // Twenty purchases fill pages of 8, 8 and 4, so the third is the last and offers no next page.
    EXPECT_THAT(player.Tap("下一页").Texts(), testing::Contains("集市交易").Times(4));
    EXPECT_FALSE(Sees(player, "下一页"));

    // Three rows where the total calls for four do not add up, so the client rejects the page
    // rather than show it.
    network.EditNextReply([](Reply& r) { r.receiptBook->rows.pop_back(); });
    EXPECT_TRUE(Sees(player.Tap("刷新   3 / 3"), "未能取回记录，请刷新。"));
}

}  // namespace
}  // namespace jichuan
