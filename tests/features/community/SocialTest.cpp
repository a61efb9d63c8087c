/*
 * Plays the guild, the friends list, the ranking and the chat with two accounts in one world. The
 * players do not hear of each other by themselves: after one has acted, the other taps 刷新 or opens
 * a page anew to fetch the change. Edits made at the station or in the next reply bring about what
 * taps alone cannot, such as a refused post or an overlong ranking.
 */
#include "app/Trail.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class SocialJourney : public Journey {
protected:
    // Runs after both players below are registered. ali stays a newcomer, while gu has the means
    // to donate, challenge and trade.
    SocialJourney() { Edit(gu, MidGame); }

    void FoundAndJoin() {
        // gu cannot join before a refresh has listed the new guild, and ali's page counts two
        // members only after a refresh of its own.
        ali.Go("guild").Tap("山门名").Type(" 松风门 ").Tap("开创山门");
        gu.Go("guild").Tap("刷新").Tap("加入");
        ali.Tap("刷新");
    }

    // Without the last toast.
    void LookCalmly(Player& player, std::string_view name) { Look(player.Wait(3.2), name); }

    Player& ali = Register("阿栗");
    Player& gu = Register("菇仔");
};

TEST_F(SocialJourney, AGuildIsFoundedBuiltUpAndAMemberExpelled) {
    EXPECT_TRUE(Sees(ali.Go("guild"), "此山还没有山门"));
    Look(ali, "guild-none");
    EXPECT_TRUE(Sees(ali.Tap("开创山门"), "请先起个两字以上的门名"));
    EXPECT_TRUE(Sees(ali.Tap("留言簿"), "入门后便可给同门留信"));
    Look(ali, "guild-hint");
    FoundAndJoin();

    EXPECT_TRUE(Sees(gu.Tap("捐 50 钱").Tap("捐 50 钱"), "山勋 10   ·   山资 4"));
    EXPECT_TRUE(Sees(gu.Tap("挑战"), "今日 1/3"));
    LookCalmly(gu, "guild-hall");
    EXPECT_TRUE(Sees(gu.Tap("山勋铺").Tap("兑  9 山勋"), "持有 41"));
    LookCalmly(gu, "guild-supplies");
    // An ordinary member may look at the guild's skills but gets no button to raise them; the
    // founder does.
    EXPECT_FALSE(gu.Back().Tap("山门技艺").Sees("升一级"));
    Look(gu.Back().Tap("离门"), "guild-leave");
    gu.Tap("留下").Tap("同门 2");

    EXPECT_TRUE(Sees(ali.Tap("山门技艺").Tap("升一级"), "丰收仓  1/5"));
    LookCalmly(ali, "guild-research");
    Look(ali.Tap("返回山门").Tap("同门 2"), "guild-members");
    ali.Tap("同门录").Tap("任命长老").Tap("确认");
    EXPECT_TRUE(Sees(ali, "卸任长老"));
    LookCalmly(ali, "guild-authority");
    Look(ali.Tap("请离山门"), "guild-expel");
    EXPECT_FALSE(ali.Back().Sees("确认请离"));
    // Walking away from the open question must not expel anyone, hence the count of 0 kicks. Only
    // the confirmation further down sends one.
    ali.Tap("请离山门").Go("home");
    ali.Trail().Go("social");
    EXPECT_EQ(network.Count("kick", ""), 0);
    EXPECT_TRUE(Sees(ali.Tap("请离山门").Tap("确认"), "已离开本门"));

    EXPECT_TRUE(Sees(gu.Tap("刷新"), "离门休整中 · "));
    EXPECT_TRUE(Sees(gu, "1/30人"));
    LookCalmly(gu, "guild-directory");
    EXPECT_NE(gu.Back().Page(), "social");
}

TEST_F(SocialJourney, AWallTextStaysInItsFieldUntilItIsOnTheWall) {
    FoundAndJoin();
    EXPECT_TRUE(Sees(gu.Tap("留言簿").Tap("留信"), "请先写下留言"));
    gu.Tap("捎句话").Type(" 明早一起驱山魈 ");
    // Touching gu's hero at the station, even without a change, makes the first 留信 fail. The wall
    // stays empty and the text stays in its field, so the second tap posts it without retyping,
    // trimmed of its spaces.
    station.EditHero(kWorld, "菇仔", [](Hero&) {});
    EXPECT_TRUE(Sees(gu.Tap("留信"), "还没有人落笔"));
    EXPECT_TRUE(Sees(gu.Tap("留信"), "捎句话给同门"));
    EXPECT_EQ(gu.Session().net->posts.at(0).text, "明早一起驱山魈");
    EXPECT_FALSE(gu.Sees("屏蔽"));

    ali.Tap("留言簿").Tap("捎句话");
    for (int i = 0; i < 7; ++i) ali.Type("山高路远记得带上灯火");
    LookCalmly(ali.Tap("留信"), "guild-wall");
    EXPECT_TRUE(Sees(ali.Tap("屏蔽"), "屏蔽 菇仔？"));
    EXPECT_FALSE(ali.Tap("确认屏蔽").Tap("留言簿").Sees("明早"));
}

TEST_F(SocialJourney, FollowingGivingAndDuelling) {
    EXPECT_TRUE(Sees(ali.Go("friends"), "山友录还是空的"));
    // A compact reply leaves the lists as they were, so entering the page fetches them.
    ali.Go("home").Trail().Act("breath", 0);
    EXPECT_TRUE(Sees(ali.Settle().Go("social"), "我排第 2 名"));
    EXPECT_TRUE(Sees(ali.Tap("切磋"), "今日切磋 1/10"));
    EXPECT_TRUE(Sees(ali.Tap("关注").Tap("山友录"), "关注 1/30"));
    LookCalmly(ali, "social-friends");
    EXPECT_TRUE(Sees(ali.Tap("赠礼"), "已送"));
    EXPECT_EQ(station.HeroOf(kWorld, "菇仔").coins, 4820);
    EXPECT_TRUE(Sees(ali.Tap("取关"), "山友录还是空的"));

    // The same client changes accounts here, and the rank must be that of 菇仔, not the second place
    // that 阿栗 held.
    ali.Login("菇仔", kPassword).Trail().Go("social");
    EXPECT_TRUE(Sees(ali, "我排第 1 名"));
}

TEST_F(SocialJourney, ALongOrOddRankingIsPagedSafely) {
    // A hundred strangers go in ahead of the real players, in their own order. Path and outfit run
    // from 5 down to -94, so nearly all of them are out of range, and the guild number, the
    // missing community and the extreme time must be survived as well.
    network.EditNextReply([](Reply& reply) {
        for (int i = 0; i < 100; ++i) {
            const Peer peer{.id = 500 + i,
                            .path = 5 - i,
                            .level = 30,
                            .power = 98765,
                            .outfit = 5 - i,
                            .name = i % 2 ? "提灯过山的十二字长名字人" : "山客"};
            reply.players.insert(reply.players.begin() + i, peer);
        }
        reply.clan = 77;
        reply.community.reset();
        reply.now = INT64_MAX;
    });
    EXPECT_TRUE(Sees(ali.Go("social").Tap("刷新"), "暂未入榜"));
    LookCalmly(ali, "social-ranking");
    // Starting on page 1, nineteen taps reach page 20, where the button for the next page is gone.
    for (int page = 1; page < 20; ++page) ali.Tap("下一页");
    EXPECT_TRUE(Sees(ali, "20  /  20"));
    EXPECT_FALSE(ali.Sees("下一页"));
    Look(ali, "social-ranking-last");
    EXPECT_TRUE(Sees(ali.Tap("山门"), "开创山门"));

    // Only one reply carries the empty feed, so refreshing the channel gets a real one and the
    // chat recovers.
    network.EditNextReply([](Reply& reply) { reply.community->feed = ChatFeed(); });
    EXPECT_TRUE(Sees(ali.Tap("传声"), "传声未接通"));
    EXPECT_TRUE(Sees(ali.Tap("刷新频道"), "还没有消息"));
}

}  // namespace
}  // namespace jichuan
