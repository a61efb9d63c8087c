/*
 * Sends a player's actions through a simulated network to a simulated station and looks at what
 * the client keeps of each reply. An action passes through the trail and the courier, and Settle
 * lets the exchange finish before anything is checked. The network can lose or edit a reply, which
 * is how stale, compact and foreign answers are produced. A refusal for a stale revision may bring
 * a newer hero, which is adopted only if it belongs to this very request.
 */
#include "app/Trail.h"
#include "engine/Engine.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class Requests : public Journey {
protected:
    static Player& Act(Player& player, std::string action, int arg = 0) {
        player.Trail().Act(std::move(action), arg);
        return player.Settle();
    }

    static Player& Sync(Player& player) {
        player.Trail().station.courier.Send("sync");
        return player.Settle();
    }

    Player& player = Register("阿栗");
};

TEST_F(Requests, TwoTapsInOneFrameSendOne) {
    // This first tap is not settled, so the second arrives while it is still under way and must be
    // swallowed.
    player.Trail().Act("breath", 0);
    Act(player, "breath");
    EXPECT_EQ(network.Count("act", "breath"), 1);
    EXPECT_EQ(player.Hero().breath, 3);
}

TEST_F(Requests, WithoutATicketAreTriedTwiceUnderOneNumber) {
    // The sync lets the client learn the station's version. The list of posts is cleared
    // afterwards so that only the action's own two tries are counted.
    station.SetVersion("1.15");
    Sync(player);
    network.posted.clear();
    network.DropNextReply();
    EXPECT_EQ(Act(player, "breath").Hero().breath, 3);
    ASSERT_EQ(network.posted.size(), 2u);
    // The station had already carried out the first try. The shared number lets it recognise the
    // second, so breath falls once, from 4 to 3.
    EXPECT_EQ(network.posted[0].rid, network.posted[1].rid);

    network.down = true;
    EXPECT_TRUE(Sees(Sync(player), "连接中断，请核对服务器地址并重试"));
    EXPECT_EQ(network.posted.size(), 4u);
}

TEST_F(Requests, ACompactReplyKeepsTheBulkyViews) {
    network.EditNextReply([](Reply& r) {
        r.shop = Shop{.jade = 77};
        r.party.emplace().room = 5;
        r.kettle.emplace();
    });
    EXPECT_FALSE(Sync(player).Session().net->kettle);

    // An empty shop or party in the reply to an action means "not sent", and the earlier one
    // stays. Only a party marked full, as below, can say that the player has left it.
    network.EditNextReply([](Reply& r) {
        r.shop.emplace();
        r.party.emplace();
    });
    const Session& session = Act(player, "breath").Session();
    EXPECT_EQ(session.Jade(), 77);
    EXPECT_TRUE(session.InParty());

    network.EditNextReply([](Reply& r) { r.party.emplace().full = true; });
    EXPECT_FALSE(Act(player, "breath").Session().InParty());
}

TEST_F(Requests, ASecondDeviceCatchesUpFromAStaleRefusal) {
    Player& other = NewPlayer().Login("阿栗", kPassword);
    Act(player, "breath");
    // The first action is refused as stale and only brings the other device up to date, so the 3
    // is the first device's doing. The second action is the one that takes a breath.
    EXPECT_EQ(Act(other, "breath").Hero().breath, 3);
    EXPECT_EQ(Act(other, "breath").Hero().breath, 2);
}

TEST_F(Requests, AStaleRefusalFromElsewhereIsNotAdopted) {
    station.EditHero(kWorld, "阿栗", [](Hero& h) { h.coins = 4321; });
    const int adoptions = player.Session().adoptions;
    // Each edit makes the refusal foreign in one way: world, token, protocol or request id. The
    // plus signs turn the lambdas into plain function pointers, which gives the list a single type
    // to loop over.
    for (void (*edit)(Reply&) : {+[](Reply& r) { r.world = 2; }, +[](Reply& r) { r.token = "another"; },
                                 +[](Reply& r) { r.protocol = 1; }, +[](Reply& r) { ++r.id; }}) {
        network.EditNextReply(edit);
        EXPECT_EQ(Act(player, "breath").Page(), "home");
        EXPECT_EQ(player.Session().adoptions, adoptions);
    }
    // The same refusal, left unedited, is adopted, which proves that the edits alone held it back
    // before.
    EXPECT_EQ(Act(player, "breath").Hero().coins, 4321);
}

TEST_F(Requests, MaintenanceShowsTheBulletinButSignsOutAWriter) {
    station.SetMaintenance(true);
    Look(Sync(player), "notice-signed-in");
    EXPECT_EQ(player.Tap("返回游戏").Page(), "home");
    EXPECT_TRUE(Sees(Act(player, "breath"), "驿站维护中，请稍后登录核对"));

    station.SetMaintenance(false);
    // The ticket of the interrupted action outlives the sign-out, so its fate can be looked up
    // after the next login.
    EXPECT_TRUE(Sees(player.Login("阿栗", kPassword).Tap("核对上次操作"), "未生效"));
}

}  // namespace
}  // namespace jichuan
