/*
 * Drives a station's chat, follows, gifts, ranking and guilds through the requests a player would
 * send. The fixture registers its callers first, and its helpers build friendships, guilds and
 * crowds out of those same requests. Where a step should pass, a test uses Do and reads the reply;
 * where it should be refused, it uses Send and matches the code. Tests move time by adding to now
 * or calling PassDays, so waits in seconds and daily limits are met exactly at their edges.
 */
#include <deque>

#include "base/Text.h"
#include "localstation/StationTest.h"
#include "localstation/handlers/Guilds.h"
#include "localstation/storage/Database.h"
#include "rules/Growth.h"

namespace jichuan::localstation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The parameters put the target first because most requests need only that, but designated
// initializers must follow the order of the fields, so text is set before target here.
Request Op(std::string op, int target = 0, std::string text = {}) {
    return {.op = std::move(op), .text = std::move(text), .target = target};
}

// Counts copies, not bytes: sixty times a three-byte character gives 180 bytes but still sixty
// characters.
std::string Repeated(std::string_view text, int times) {
    return Join(std::vector<std::string>(times, std::string(text)), "");
}

// Members are initialised in the order they are declared, so ali registers before gu and gu before
// ling. Tests that break ties by age or id depend on this order.
class CommunityTest : public StationTest {
protected:
    // A follow goes one way, so it takes a request from each side to make the pair mutual.
    void Befriend(Caller& one, Caller& other) {
        one.Do(Op("friend", other.id));
        other.Do(Op("friend", one.id));
    }

    // `ali` heads it, and the others join in the order given.
    int Found(std::initializer_list<Caller*> members = {}) {
        const int guild = ali.Do(Op("create", 0, "松风门")).clan;
        for (Caller* member : members) member->Do(Op("join", guild));
        return guild;
    }

    // The names carry the index, so a test can reach a hero by name as well as by position.
    // Calling this twice in one test would ask for the same names again.
    std::deque<Caller> Crowd(int count) {
        std::deque<Caller> crowd;
        for (int i = 0; i < count; ++i) crowd.push_back(Register("路人" + std::to_string(i)));
        return crowd;
    }

    // Asks the station anew on every call, so the feed reflects whatever happened just before.
    static ChatFeed Feed(Caller& caller) { return caller.Do(Op("channels")).community->feed.value(); }

    Caller ali = Register("阿栗");
    Caller gu = Register("菇仔");
    Caller ling = Register("青翎");
};

TEST_F(CommunityTest, TheWorldChannelKeepsTwentyLinesThreeSecondsApart) {
    const std::string longest = Repeated("山", 60);
    // Blank text, 61 characters and a line break are refused. The lanterns show how length is
    // measured: 31 of them are only 124 bytes, fewer than the 180 accepted below, but 62 UTF-16
    // units, which is over 60.
    for (const std::string& text : {std::string("　 "), longest + "山", Repeated("🏮", 31), std::string("上\n下")}) {
        EXPECT_THAT(ali.Send(Op("world", 0, text)), RefusedWith("INPUT")) << text;
    }
    // The clock moves after each post, so the longest line that follows has also waited its three
    // seconds. The refused lines above did not start a wait, or the first post here would fail.
    for (int i = 0; i < 21; ++i, now += 3) ali.Do(Op("world", 0, std::to_string(i)));
    ali.Do(Op("world", 0, longest));
    // One second short of the three, so the refusal is for speed and not for the text.
    now += 2;
    EXPECT_THAT(ali.Send(Op("world", 0, "太快")), RefusedWith("RATE"));

    const std::vector<ChatLine> lines = Feed(gu).world.value();
    ASSERT_THAT(lines, SizeIs(20));
    EXPECT_EQ(lines.front().text, longest);
    // Twenty-two lines were sent, 0 to 20 and then the longest. Newest first, the twenty kept are
    // the longest and then 20 down to 2, so 0 and 1 have dropped out.
    EXPECT_EQ(lines.back().text, "2");
    // Registered with 2 where the others use the default. Such a caller shares neither the world
    // channel nor the follow list with them.
    Caller stranger = Register("远客", 2);
    EXPECT_THAT(Feed(stranger).world.value(), IsEmpty());
    EXPECT_THAT(stranger.Send(Op("friend", ali.id)), RefusedWith("RULE"));
}

TEST_F(CommunityTest, ThePulseSendsOnlyWhatTheClientLacks) {
    // Captures gu by reference, so the token forged at the end is the one sent by the last pulse.
    const auto pulse = [&](std::vector<int64_t> held) {
        return Post<ChatPulseReply>("/chat/pulse", ChatPulseRequest{gu.token, std::move(held)});
    };
    ali.Do(Op("world", 0, "一"));
    // Posted at the same moment as ali's line, which passes because the wait is counted for each
    // speaker.
    ling.Do(Op("world", 0, "二"));

    const ChatPulseReply news = pulse({1});
    EXPECT_EQ(news.id, gu.id);
    EXPECT_EQ(news.changes, ChatPulseReply::kWorldChanged);
    EXPECT_THAT(*news.world->keep, ElementsAre(2, 1));
    EXPECT_THAT(*news.world->add, ElementsAre(testing::Field(&ChatLine::text, "二")));
    EXPECT_EQ(pulse({2, 1}).changes, 0);

    // The token is still good here, so the answer comes from maintenance alone. Maintenance is
    // lifted before the token is spoiled, to tell the two refusals apart.
    station->SetMaintenance(true);
    EXPECT_EQ(pulse({}).code, "MAINTENANCE");
    station->SetMaintenance(false);
    gu.token = "forged";
    EXPECT_EQ(pulse({}).code, "AUTH");
}

TEST_F(CommunityTest, LettersNeedAMutualFollowAndABlockPartsBothWays) {
    ali.Do(Op("friend", gu.id));
    // Only ali follows so far, and one direction is not enough for a letter.
    EXPECT_THAT(ali.Send(Op("whisper", gu.id, "在吗")), RefusedWith("RULE"));
    gu.Do(Op("friend", ali.id));
    Befriend(ali, ling);
    Found({&gu, &ling});
    // The letter to ling is the control: it must survive when gu blocks ali.
    ali.Do(Op("whisper", ling.id, "留着"));
    ali.Do(Op("whisper", gu.id, "在吗"));
    for (Caller* speaker : {&ali, &gu}) {
        speaker->Do(Op("world", 0, "大家好"));
        speaker->Do(Op("say", 0, "同门好"));
    }
    EXPECT_THAT(*Feed(gu).personal, SizeIs(1));
    EXPECT_THAT(*Feed(ling).personal, SizeIs(1));

    // One block by gu has to act on both feeds. Letters between the two vanish for sender and
    // receiver alike, but ling, a third party, still sees both guild posts.
    EXPECT_EQ(gu.Do(Op("block", ali.id)).community->feed->muted.at(0).name, "阿栗");
    EXPECT_THAT(*Feed(gu).personal, IsEmpty());
    EXPECT_THAT(*Feed(ali).personal, ElementsAre(testing::Field(&ChatLine::text, "留着")));
    EXPECT_THAT(ling.Sync().posts, SizeIs(2));
    // Runs the same checks from either side, since the blocked one must be cut off as fully as the
    // one who blocked. Each is left with just their own lines.
    for (auto [me, other] : {std::pair(&ali, &gu), std::pair(&gu, &ali)}) {
        EXPECT_THAT(*Feed(*me).world, ElementsAre(testing::Field(&ChatLine::sender, me->id)));
        EXPECT_THAT(me->Sync().posts, ElementsAre(testing::Field(&jichuan::Post::id, me->id)));
        for (const char* op : {"friend", "unfriend", "gift", "duel", "whisper"}) {
            EXPECT_THAT(me->Send(Op(op, other->id, "喂")), RefusedWith("RULE")) << op;
        }
    }

    // Only the side that set the block can lift it. Once lifted, the other's world line shows
    // again, so it had been hidden and not deleted.
    EXPECT_THAT(ali.Send(Op("unblock", gu.id)), RefusedWith("RULE"));
    gu.Do(Op("unblock", ali.id));
    EXPECT_THAT(*Feed(ali).world, SizeIs(2));
    ali.Do(Op("duel", gu.id));
}

TEST_F(CommunityTest, ThreeFreeGiftsADayOneForEachFriend) {
    std::deque<Caller> friends = Crowd(4);
    const int mine = ali.hero.coins;
    const int theirs = friends[0].hero.coins;
    // The friends do not follow back, so a gift needs just the giver's own follow.
    for (const Caller& other : friends) ali.Do(Op("friend", other.id));
    ali.Do(Op("gift", friends[0].id));
    EXPECT_THAT(ali.Send(Op("gift", friends[0].id)), RefusedWith("RULE"));
    ali.Do(Op("gift", friends[1].id));
    EXPECT_EQ(ali.Do(Op("gift", friends[2].id)).gifts, 3);
    // This friend has had nothing today, so it is the daily count of three that refuses.
    EXPECT_THAT(ali.Send(Op("gift", friends[3].id)), RefusedWith("RULE"));
    EXPECT_EQ(ali.hero.coins, mine);
    // The receiver's next write is not stale for it.
    EXPECT_EQ(friends[0].Do(Op("friend", ali.id)).hero->coins, theirs + 20);

    // A new day clears both limits: the count starts again at 1, and the same friend may receive
    // again.
    PassDays(1);
    EXPECT_EQ(ali.Do(Op("gift", friends[0].id)).gifts, 1);
}

TEST_F(CommunityTest, ListsAreCappedButReachFriendsAndGuildMatesBelowTheHundredth) {
    const int guild = Found();
    std::deque<Caller> crowd = Crowd(102);
    // Takes the odd indices 101, 99 and so on down to 45. With ali that makes thirty members, so
    // gu is refused as the thirty-first.
    for (int i = 0; i < 29; ++i) crowd[101 - 2 * i].Do(Op("join", guild));
    EXPECT_THAT(gu.Send(Op("join", guild)), RefusedWith("RULE"));
    for (const char* op : {"friend", "block"}) {
        // Follows and blocks are capped separately at thirty, as blocking the same thirty people
        // still works after the follow list is full.
        for (int i = 0; i < 30; ++i) gu.Do(Op(op, crowd[i].id));
        EXPECT_THAT(gu.Send(Op(op, ali.id)), RefusedWith("RULE")) << op;
    }

    // Makes ling the strongest. The rest are tied and stand by age, so the first hundred are ling,
    // ali, gu and crowd 0 to 96.
    ling.Edit([](Hero& h) { h.level = 9; });
    const std::vector<Peer> players = ali.Do(Op("friend", crowd[100].id)).players;
    EXPECT_EQ(players.front().id, ling.id);
    std::vector<int> beyond;
    for (size_t i = 100; i < players.size(); ++i) beyond.push_back(players[i].id);
    // Of those below the hundredth, 97, 99 and 101 are guild mates and 100 was followed by this
    // very request. Number 98 is neither and must be missing.
    EXPECT_THAT(beyond, ElementsAre(crowd[97].id, crowd[99].id, crowd[100].id, crowd[101].id));
}

// The ranking is kept beside the heroes. It must follow every change of power: one made elsewhere, one made by the
// very request that shows it, and one in how power is reckoned, which the stored figures of older data miss.
TEST_F(CommunityTest, TheHundredShownAreTheStrongestAfterEveryChange) {
    std::deque<Caller> crowd = Crowd(105);
    // Works out the expected order from the heroes themselves, not from the kept ranking. Power is
    // negated so that an ascending sort puts the strongest first and, between equals, the smaller
    // id.
    const auto strongest = [&] {
        std::vector<std::pair<int, int>> all;
        station->Edit(1, [&](World& world) {
            for (const Account* account : world.Accounts()) all.emplace_back(-Rules::Power(account->hero), account->id);
        });
        std::ranges::stable_sort(all);
        std::vector<int> ids;
        for (int i = 0; i < 100; ++i) ids.push_back(all[i].second);
        return ids;
    };
    const auto shown = [](const Reply& reply) {
        std::vector<int> ids;
        for (int i = 0; i < 100; ++i) ids.push_back(reply.players.at(i).id);
        return ids;
    };

    // The first hundred get a forged piece and the last five get none, so there is a clear cut for
    // the list to find.
    for (int i = 0; i < std::ssize(crowd); ++i) {
        station->EditHero(1, crowd[i].name, [&](Hero& h) { h.gear[0] = i < 100 ? 1 : 0; });
    }
    // Pays for the forging below. It must not move ali to the front by itself, which is checked
    // before the forge.
    ali.Edit([](Hero& h) { h.coins = h.ore = 100000; });
    EXPECT_EQ(shown(gu.Sync()), strongest());
    EXPECT_NE(shown(gu.Sync()).front(), ali.id);

    Request forge = ali.Stamp({.op = "act", .action = "forge", .arg = 0});
    // The ranking is read out of this same reply, so it is asked for in full rather than compact
    // form.
    forge.compact = false;
    const Reply forged = ali.Post(forge);
    ASSERT_TRUE(forged.ok) << forged.message;
    EXPECT_EQ(shown(forged), strongest());
    // The forge brings ali level with the best of the crowd, and the smaller id then wins the tie.
    EXPECT_EQ(shown(forged).front(), ali.id) << "the oldest of the strongest";

    // Twenty heroes get levels from 2 to 6 in a mixed pattern (2, 5, 3, 6, 4 and again), so the
    // order is reshuffled and not just shifted.
    for (int i = 0; i < 60; i += 3) station->EditHero(1, crowd[i].name, [&](Hero& h) { h.level = 2 + i % 5; });
    EXPECT_EQ(shown(gu.Sync()), strongest());

    // The station is closed before the test opens its database directly. The power column is then
    // filled with wrong values, which the restarted station must not rank by.
    station.reset();
    Database(data.Path("station.db"), false).Run("UPDATE accounts SET power = id % 7");
    Restart();
    EXPECT_EQ(shown(gu.Sync()), strongest());
}

TEST_F(CommunityTest, OnlyTheHeadAppointsAndEldersExpelOnlyPlainMembers) {
    std::deque<Caller> others = Crowd(3);
    const int guild = Found({&gu, &ling, &others[0], &others[1]});
    EXPECT_THAT(others[2].Send(Op("create", 0, "松风门")), RefusedWith("RULE"));
    // Spaces around a name do not count towards its length, and one character is too short.
    EXPECT_THAT(others[2].Send(Op("create", 0, " 松 ")), RefusedWith("INPUT"));
    for (const Caller* elder : {&gu, &ling, &others[0]}) ali.Do(Op("elder", elder->id));
    // Puts something in the guild fund, so that the plain member's research below is refused for
    // rank and not for an empty fund.
    ali.Do(Op("donate"));
    ali.Do(Op("donate"));

    // Refused requests change nothing, so the rows can run one after another against the same
    // guild.
    const std::pair<Caller*, Request> forbidden[] = {
        {&ali, Op("elder", others[1].id)},  // a fourth
        {&ali, Op("kick", others[2].id)},   // an outsider
        {&ali, Op("pass", others[2].id)},   {&ali, Op("kick", ali.id)},      {&ali, Op("join", guild)},
        {&gu, Op("kick", ling.id)},         {&gu, Op("kick", ali.id)},       {&gu, Op("demote", ling.id)},
        {&gu, Op("pass", ling.id)},         {&others[1], Op("kick", gu.id)}, {&others[1], Op("tech", 0)},
        {&others[2], Op("say", 0, "借过")}, {&others[2], Op("raid")},
    };
    for (const auto& [caller, request] : forbidden) {
        EXPECT_THAT(caller->Send(request), RefusedWith("RULE")) << caller->name << " " << request.op;
    }

    gu.Do(Op("kick", others[1].id));
    // Someone expelled must wait 600 seconds before joining again. At 599 the join is still
    // refused, and one second later it passes.
    now += 599;
    EXPECT_THAT(others[1].Send(Op("join", guild)), RefusedWith("RULE"));
    EXPECT_EQ(others[1].Sync().hero->guildBonus, 0);
    now += 1;
    others[1].Do(Op("join", guild));

    const CommunityView view = ali.Do(Op("pass", gu.id)).community.value();
    EXPECT_EQ(view.head, gu.id);
    // The new head leaves the list of elders, and the old head is not put on it.
    EXPECT_THAT(view.elders, ElementsAre(ling.id, others[0].id));
}

TEST_F(CommunityTest, TheHeirIsAnElderThenTheMostDeservingThenTheEldestAndTheLastOneOutDissolvesIt) {
    std::deque<Caller> others = Crowd(2);
    const int guild = Found({&gu, &ling, &others[0], &others[1]});
    ali.Do(Op("elder", others[1].id));
    // Raiding earns credit, which puts this member ahead of gu and ling although both joined
    // earlier.
    others[0].Do(Op("raid"));

    Caller* head = &ali;
    // The order shows each rule in turn: the elder who joined last, then the one with credit, then
    // gu before ling by age.
    for (Caller* heir : {&others[1], &others[0], &gu, &ling}) {
        head->Do(Op("leave"));
        EXPECT_EQ(heir->Sync().community->head, heir->id);
        head = heir;
    }
    EXPECT_THAT(ling.Do(Op("leave")).clans, IsEmpty());
    // Ali's wait after leaving is over by now, so the refusal can only mean that the guild is
    // gone.
    now += 600;
    EXPECT_THAT(ali.Send(Op("join", guild)), RefusedWith("RULE"));

    const Reply anew = others[0].Do(Op("create", 0, "松风门"));
    // Credit and today's raid count belong to the player. They outlast the old guild, so founding
    // another gives no extra raids.
    EXPECT_EQ(anew.community->credit, 3);
    EXPECT_EQ(anew.raids, 1);
}

TEST_F(CommunityTest, RepairsAndRaidsFeedTheLevelResearchAndSupplies) {
    Found({&gu});
    ali.Edit([](Hero& h) { h.coins = 49; });
    EXPECT_THAT(ali.Send(Op("donate")), RefusedWith("RULE"));
    ali.Edit([](Hero& h) { h.coins = 300; });
    // Five repairs at 50 coins leave 50 of the 300. The sixth could be paid for, so it is the
    // daily limit that refuses it.
    for (int i = 0; i < 5; ++i) ali.Do(Op("donate"));
    EXPECT_THAT(ali.Send(Op("donate")), RefusedWith("RULE"));
    EXPECT_EQ(ali.Act("breath").donations, 5);

    // Five repairs brought 10 into the fund and the three rows cost 9 together, leaving 1. Row 3
    // does not exist, hence INPUT and not RULE.
    for (int row = 0; row < 3; ++row) ali.Do(Op("tech", row));
    EXPECT_THAT(ali.Send(Op("tech", 0)), RefusedWith("RULE"));
    EXPECT_THAT(ali.Send(Op("tech", 3)), RefusedWith("INPUT"));
    EXPECT_EQ(gu.Sync().hero->guildBonus, 4);

    const Reply raided = ali.Do(Op("raid"));
    EXPECT_EQ(raided.hero->coins, 50 + 70);
    EXPECT_EQ(raided.clans[0].level, 2);
    // Each blow is the raider's power plus a tenth, with the fraction dropped by integer division.
    EXPECT_EQ(raided.clans[0].maxHp - raided.clans[0].hp, Rules::Power(ali.hero) * 110 / 100);
    EXPECT_EQ(raided.community->fund, 10 - 9 + 1);
    // Leaves the foe one point of health, so the next raid is sure to finish it. The next foe
    // starts at full health, with no excess damage carried over.
    station->Edit(1, [&](World& world) { world.Edit<Guild>({raided.clan}).wounds = raided.clans[0].maxHp - 1; });
    const Clan risen = ali.Do(Op("raid")).clans[0];
    EXPECT_EQ(risen.kills, 1);
    EXPECT_EQ(risen.hp, risen.maxHp);
    ali.Do(Op("raid"));
    EXPECT_THAT(ali.Send(Op("raid")), RefusedWith("RULE"));

    const int pages = ali.hero.pages;
    // Five repairs gave 5 credit each and three raids 3 each, 34 in all, and the purchase costs 5.
    // Gu has earned none and cannot buy.
    EXPECT_EQ(ali.Do(Op("guildBuy", 0)).community->credit, 25 + 9 - 5);
    EXPECT_EQ(ali.hero.pages, pages + 3);
    EXPECT_THAT(gu.Send(Op("guildBuy", 0)), RefusedWith("RULE"));
    PassDays(1);
    const Reply tomorrow = ali.Do(Op("raid"));
    EXPECT_EQ(tomorrow.raids, 1);
    EXPECT_EQ(tomorrow.donations, 0);
}

}  // namespace
}  // namespace jichuan::localstation
