// The festival and the gift tray.
#include <climits>

#include "base/Days.h"
#include "localstation/Deeds.h"
#include "localstation/Purse.h"
#include "rules/Parcels.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class Gifts : public Journey {
protected:
    // Changes the player's record at the station, then makes an empty Edit, which brings a reply,
    // so that the open page shows the change.
    void Within(Player& player, const std::function<void(localstation::Context&)>& step) {
        station.EditAs(kWorld, player.Hero().name, step);
        Edit(player, [](Hero&) {});
    }

    // Has something to claim from every source.
    Player& BusyPlayer() {
        Player& player = Register("阿栗");
        Within(player, [](localstation::Context& context) {
            localstation::Report(context, localstation::Deed::Win, 15);
            Hero& h = context.hero;
            MidGame(h);
            // Assigned after MidGame, so these values stand whatever it sets.
            h.dailyWins = 3;
            h.dailyCrafts = 2;
            h.trial.week = context.week;
            h.trial.best[0] = 150;
        });
        return player;
    }

    // Moves to the very start of the next day from any hour: twelve hours from noon. Passing
    // kSecondsPerDay would keep the hour.
    void PassMidnight() { Pass(FairAt(FairDate(now) + 1) - now); }
};

TEST_F(Gifts, TheFestivalPaysItsGiftsAndSellsTheUpgradeOnlyForEnoughJade) {
    Player& player = BusyPlayer().Go("festival");
    EXPECT_TRUE(Sees(player, "第 10/28 天    ·    40 积分    ·    01-18 零点换季"));
    Look(player, "festival-arrivals");
    EXPECT_TRUE(Sees(player.Tap("领取"), "灯玉 10"));
    Look(player.Wait(3.2).Tap("周常"), "festival-week");
    Look(player.Tap("行旅令"), "festival-free");
    EXPECT_TRUE(Sees(player.Tap("下一页").Tap("下一页"), "3  /  3"));
    EXPECT_FALSE(player.Sees("下一页"));
    Look(player.Tap("补领"), "festival-last");
    EXPECT_TRUE(Sees(player.Tap("进阶"), "待进阶"));
    Look(player, "festival-extra");

    EXPECT_TRUE(Sees(player.Tap("灯玉进阶"), "距换季 18 天 1"));
    EXPECT_TRUE(Sees(player, "现在可领 1 阶    ·    本期最多 11 / 12 阶"));
    Look(player, "festival-confirm");
    // With too little jade the button only explains where to get some.
    EXPECT_TRUE(Sees(player.Tap("灯玉不足"), "都可获得灯玉"));
    EXPECT_TRUE(Sees(player.Back(), "待进阶"));

    // The open page learns of the jade through the reply, and the button that said 灯玉不足 becomes
    // 确认进阶.
    Within(player, [](localstation::Context& context) { localstation::ChangeJade(context, 150, "贺礼"); });
    EXPECT_TRUE(Sees(player.Tap("灯玉进阶").Tap("确认进阶"), "已进阶   每日到访"));
    EXPECT_EQ(player.Wait(3.2).Tap("领取").Session().Jade(), 10);
    // One request in all, so the tap made without enough jade sent none.
    EXPECT_EQ(network.Count("festival", "unlock"), 1);
    Look(player, "festival-upgraded");
}

TEST_F(Gifts, TheUpgradeIsNotOfferedTooLateAndItsConfirmationEndsWithTheSeason) {
    Player& player = Register("阿栗");
    network.EditNextReply([](Reply& reply) { reply.festival->ceiling = 20; });
    player.Go("festival").Tap("进阶").Tap("灯玉进阶");
    EXPECT_TRUE(Sees(player, "剩余时间不足以达到首档"));
    EXPECT_TRUE(Sees(player, "下期再来"));

    // The confirmation belongs to the season key it was opened under, so a reply with another key
    // closes it.
    network.EditNextReply([](Reply& reply) { reply.festival->key.clear(); });
    Edit(player, [](Hero&) {});
    EXPECT_TRUE(Sees(player, "待进阶"));
    EXPECT_TRUE(Sees(player.Tap("进阶"), "待进阶")) << "an empty key is not an open confirmation";

    // A festival with no gifts still gets a summary; one missing from the reply altogether, as
    // below, gets a page of its own.
    network.EditNextReply([](Reply& reply) { reply.festival->gifts.clear(); });
    Look(player.Tap("刷新"), "festival-summary");
    network.EditNextReply([](Reply& reply) { reply.festival.reset(); });
    Look(player.Tap("查看活动"), "festival-absent");
    EXPECT_EQ(player.Tap("去登录").Page(), "login");
}

TEST_F(Gifts, TheReceiptAndTheBagAgreeAndAnUntickedGroupWaits) {
    Player& player = BusyPlayer().Go("calendar").Tap("一键收礼");
    Look(player, "tray");
    EXPECT_TRUE(Sees(player.Tap(630, 422), "第 1 / 2 页"));
    Look(player, "tray-details");
    EXPECT_TRUE(Sees(player.Tap("下一页"), "第 2 / 2 页"));
    EXPECT_TRUE(Sees(player.Back().Tap("取消全选"), "请勾选上方的礼物来源"));

    // Copied before the claim, since the reply to it brings a new list without these lines.
    const std::vector<ParcelLine> lines = player.Session().net->parcel->lines;
    const Hero before = player.Hero();
    player.Tap("全部选中").Tap("限时盛会").Tap("收下 ");
    Look(player, "tray-prompt");
    player.Tap("确认收下");
    Look(player, "tray-receipt");
    // 31 has the five lowest bits set, one for each group; taking out ParcelEvents leaves the
    // groups still ticked when the claim was made.
    for (const auto& [key, amount] : Rules::ParcelTotal(lines, 31 & ~Rules::ParcelEvents)) {
        EXPECT_TRUE(Sees(player, Rules::ParcelName(key) + " +" + std::to_string(amount)));
        // Some gifts are not kept as an amount on the hero; for those only the receipt can be
        // checked.
        if (!Rules::Lookup(key)) continue;
        EXPECT_EQ(Rules::Amount(player.Hero(), key) - Rules::Amount(before, key), amount);
    }

    player.Tap("再看礼单");
    EXPECT_EQ(Rules::ParcelMask(player.Session().net->parcel->lines), Rules::ParcelEvents);
    EXPECT_TRUE(Sees(player.Tap("收下 ").Tap("确认收下").Tap("再看礼单"), "这张礼单已经收齐"));
    Look(player, "tray-empty");
    EXPECT_EQ(player.Tap("回到日历").Back().Page(), "home");
}

TEST_F(Gifts, AClaimWhoseReplyIsLostIsPaidOnce) {
    Player& player = Register("阿栗").Go("parcel").Tap("收下 ");
    // Set after the tray has loaded, so the reply lost is that of the claim: the station has paid,
    // but the player has not been told. The check must find that payment and not claim again.
    network.DropNextReply();
    EXPECT_EQ(player.Tap("确认收下").Page(), "receipts");
    EXPECT_TRUE(Sees(player.Tap("核对上次操作"), "已生效"));
    EXPECT_EQ(player.Session().Jade(), 10);
    EXPECT_EQ(network.Count("parcel", "claim"), 1);
}

TEST_F(Gifts, OnlyTheTrayUnderThePromptIsClaimedAndOnlyAReceiptOutlastsMidnight) {
    Player& player = Register("阿栗").Go("parcel").Tap("收下 ");
    // Coming back to the front fetches the tray anew, so the prompt no longer belongs to the tray
    // behind it and is refused even on the same day.
    EXPECT_TRUE(Sees(player.Minimise().Restore().Tap("确认收下"), "已换日，请重新核对礼单"));
    EXPECT_FALSE(player.Tap("收下 ").Sees("已换日")) << "the toast outlives the refetch, and no other rebuild";
    PassMidnight();
    EXPECT_TRUE(Sees(player.Tap("确认收下"), "已换日，请重新核对礼单"));
    EXPECT_EQ(network.Count("parcel", "claim"), 0);

    PassMidnight();
    // Without a prompt open, the tray fetches the new day's list by itself. The receipt below is
    // not replaced in that way.
    EXPECT_EQ(player.Wait(13).Session().net->parcel->day, FairDate(now));
    player.Tap("收下 ").Tap("确认收下");
    PassMidnight();
    EXPECT_TRUE(Sees(player.Wait(31), "收礼回执"));
}

TEST_F(Gifts, ATrayThatIsDamagedFullOrRefusedCannotBeClaimed) {
    Player& player = Register("阿栗");
    // In turn: two items with one amount, a negative amount, and two amounts that are valid alone
    // but overflow an int when added, so checking line by line is not enough.
    const std::vector<ParcelLine> damaged[] = {
        {{.group = 1, .items = {"coins", "ore"}, .amounts = {5}}},
        {{.group = 1, .items = {"coins"}, .amounts = {-5}}},
        {{.group = 1, .items = {"coins"}, .amounts = {INT_MAX}}, {.group = 4, .items = {"coins"}, .amounts = {1}}},
    };
    for (const std::vector<ParcelLine>& lines : damaged) {
        network.EditNextReply([&](Reply& reply) { reply.parcel->lines = lines; });
        EXPECT_TRUE(Sees(player.Go("parcel"), "正在取回礼单"));
    }
    Look(player, "tray-unavailable");

    player.Tap("再取一次").Tap("收下 ");
    // Unlike Within, this tells the player nothing, so the claim is sent from a tray that looks
    // fine and the station has to refuse it. The refresh then shows what is in the way.
    station.EditHero(kWorld, "阿栗", [](Hero& h) { h.food = Rules::InventoryCap; });
    EXPECT_TRUE(Sees(player.Tap("确认收下"), "请再核对礼单"));
    Look(player, "tray-refused");
    EXPECT_TRUE(Sees(player.Tap("刷新礼单"), "松子放不下"));
    Look(player, "tray-full");
    EXPECT_EQ(player.Tap("整理行囊").Page(), "bag");
}

}  // namespace
}  // namespace jichuan
