/*
 * Checks the rules of a fight, from the figures of the foe through single exchanges to the pay,
 * and then the tactics and duels built on them. Most tests start from Sparring, whose round
 * figures let each expected number be worked out by hand, and change a few fields. Do plays a
 * command and returns the line shown to the player, while Strike, Incoming, CombatHeal and
 * Forecast give figures for the state as it stands. The exact numbers need a fixed seed, since
 * attacks draw from it.
 */
#include "rules/Heroes.h"

namespace jichuan::heroes {
namespace {

using namespace Rules;

// With pattern 0 the rounds go plain, special, heavy.
constexpr int kPlain = 1, kSpecial = 2, kHeavy = 3;

// A fight in round numbers: the hero attacks for 100 and has 500 of 1000 health; the foe has 1000 and attacks for 100.
Hero Sparring(int enemy, int round) {
    Hero h = Traveller(0, 9);
    h.lamp = 2;
    h.path = PathKind::Life;
    // Begin comes before the figures below, so that they are the ones the fight goes on with.
    Begin(h, FightMode::Road);
    h.enemy = enemy;
    h.round = round;
    h.pattern = 0;
    h.hp = 500;
    h.maxHp = h.foeHp = h.foeMax = 1000;
    h.enemyAtk = 100;
    h.energy = 3;
    h.seed = 5;  // no critical hit
    return h;
}

TEST(Battle, FoesGrowWithTheRoadAndTheTower) {
    // mode, stage, tower; then foe, health, attack
    for (const auto& row : {std::array{0, 0, 0, 0, 157, 26},
                            {0, 5, 0, 4, 720, 86},
                            {1, 2, 0, 0, 446, 65},
                            {1, 2, 4, 4, 670, 86},
                            {2, 3, 0, 3, 108, 22}}) {
        Hero h = Traveller(row[1], 1);
        h.tower = row[2];
        Do(h, "fight", row[0]);
        EXPECT_EQ((std::array{h.mode, h.stage, h.tower, h.enemy, h.foeHp, h.enemyAtk}), row);
    }
}

TEST(Battle, EachArtAndSpecialBlowShapesTheExchange) {
    // Energy starts at 3. Strike and Defend add 1, Burst and Recover cost 2, and a draining foe
    // takes 1 more unless the hero defends: 3 - 2 - 1 = 0 against 3 + 1 = 4. Armour cuts a strike
    // to 66 in the special round only. The rooting foe regains 50, so 1000 - 100 ends at 950. The
    // reflecting stance takes 84 of a heavy blow, twice the 42 of the countering one, but deals
    // 170 and not 35.
    const struct {
        int enemy, round, move, art;
        const char* line;
        int energy, foeHp;
    } cases[] = {
        {FoeKind::Armoured, kPlain, Move::Strike, 0, "打出100，承伤100", 4, 900},
        {FoeKind::Armoured, kSpecial, Move::Strike, 0, "打出66，承伤100", 4, 934},
        {FoeKind::Armoured, kSpecial, Move::Burst, BurstKind::Piercing, "打出250，承伤100", 1, 750},
        {FoeKind::Charging, kSpecial, Move::Burst, BurstKind::Healing, "打出150，承伤135，回复140", 1, 850},
        {FoeKind::Draining, kSpecial, Move::Burst, BurstKind::Burning, "打出190，承伤100", 0, 810},
        {FoeKind::Draining, kSpecial, Move::Defend, StanceKind::Healing, "打出35，承伤25，回复100", 4, 965},
        {FoeKind::Rooting, kSpecial, Move::Strike, 0, "打出100，承伤100", 4, 950},
        {FoeKind::Dusting, kSpecial, Move::Recover, 0, "打出0，承伤100，回复120", 1, 1000},
        {FoeKind::Dusting, kHeavy, Move::Defend, StanceKind::Countering, "打出35，承伤42 · 反制蓄力", 4, 965},
        {FoeKind::Dusting, kHeavy, Move::Defend, StanceKind::Reflecting, "打出170，承伤84", 4, 830},
    };
    for (const auto& expected : cases) {
        Hero h = Sparring(expected.enemy, expected.round);
        // One number serves both fields, as a move uses only the one that belongs to it.
        h.burst = h.stance = expected.art;
        // Taken before the move, because Do changes the state that the forecast is made from.
        const BattleForecast forecast = Forecast(h, expected.move);
        EXPECT_EQ(Do(h, "move", expected.move), expected.line);
        EXPECT_EQ(std::pair(h.energy, h.foeHp), std::pair(expected.energy, expected.foeHp)) << expected.line;
        EXPECT_EQ(h.hp, 500 + forecast.healed - forecast.taken) << expected.line;
        // Strike and Burst come first in the order of moves, so the comparison picks out the
        // attacks.
        EXPECT_EQ(h.seed != 5, expected.move <= Move::Burst) << "only attacks draw";
    }
}

TEST(Battle, BurnAndCounterCarryIntoTheNextRounds) {
    Hero h = Sparring(FoeKind::Charging, kSpecial);
    Do(h, "move", Move::Burst);
    EXPECT_EQ(Intent(h), "重击，宜守 · 伤害 210");
    // The guard's 35 plus 30 from the burn. Holding off the heavy blow also stores a counter for a
    // later attack.
    EXPECT_EQ(Do(h, "move", Move::Defend), "打出65，承伤42 · 反制蓄力");
    EXPECT_EQ(Strike(h, Move::Recover, false), 30);
    // 100 grows by half twice, to 150 and 225, and the burn brings it to 255. These calls only ask
    // for figures, so the counter is still there for the next one.
    EXPECT_EQ(Strike(h, Move::Strike, true), 100 * 3 / 2 * 3 / 2 + 30);
    Do(h, "move", Move::Defend);
    // One more round has used up both the burn and the counter.
    EXPECT_EQ(Strike(h, Move::Strike, false), 100);
}

TEST(Battle, TrailAreasAndTrialSeasonsAddTheirRule) {
    Hero h = Sparring(FoeKind::Charging, kHeavy);
    // Reads h by reference, so each call sees the mode and place set just before it. Without a
    // special rule the four figures are 100, 190, 0 and 210.
    const auto effects = [&h] {
        return std::array{Strike(h, Move::Strike, false), Strike(h, Move::Burst, false), CombatHeal(h, Move::Defend),
                          Incoming(h, false)};
    };
    // Each area changes one figure: strikes to 150, healing on Defend to 200, bursts by half to
    // 285, damage taken by half to 315.
    const std::array<int, 4> areas[] = {
        {150, 190, 0, 210}, {100, 190, 200, 210}, {100, 285, 0, 210}, {100, 190, 0, 315}};
    // The first two seasons match the areas, while the last two both raise the burst, to 266 and
    // 247.
    const std::array<int, 4> seasons[] = {
        {150, 190, 0, 210}, {100, 190, 200, 210}, {100, 266, 0, 210}, {100, 247, 0, 210}};
    for (int i = 0; i < 4; ++i) {
        h.mode = FightMode::Beyond;
        // An area has nine nodes, so 9 * i is the first node of each.
        h.beyond.node = 9 * i;
        EXPECT_EQ(effects(), areas[i]);
        h.mode = FightMode::Trial;
        h.trial.week = 25 + 7 * i;
        EXPECT_EQ(effects(), seasons[i]);
    }
}

TEST(Battle, AFinishingHitEndsItAtOnceAndPays) {
    Hero h = Sparring(FoeKind::Rooting, kSpecial);
    h.foeHp = 100;
    EXPECT_EQ(Do(h, "move", Move::Strike), "胜利 · 钱+50 草药+2 砂+3 修为+639 功法残页+2");
    // Health is still 500 and energy 3: a foe that falls does not strike back, and the winning
    // strike earns no energy.
    EXPECT_EQ(std::tuple(h.stage, h.hp, h.energy, h.dailyWins, h.bonds[0]), std::tuple(1, 500, 3, 1, 2));
    EXPECT_TRUE(ProgressWin(h));

    h.mode = FightMode::Tower;
    h.tower = 4;
    EXPECT_EQ(End(h, true), "登塔成功 · 星砂+6 灵露+1 钱+55 山灵匣+1");

    // Seeds are set before the sweep because its loot line is compared word for word.
    h.seed = 5;
    h.lootSeed = 1;
    EXPECT_EQ(Do(h, "sweep"), "巡山 · 草药+4 砂+2 松子+1 菇仔信物+2 功法残页+2");
}

TEST(Battle, IsLostOnTimeOrOnHealth) {
    // The last round allowed: the hero survives it, but an undecided fight counts as lost.
    Hero h = Sparring(FoeKind::Armoured, MaxRounds);
    EXPECT_EQ(Do(h, "move", Move::Defend), "二十回合未分胜负 · 试试突破或锻造行装");
    h = Sparring(FoeKind::Armoured, kPlain);
    // Exactly the 100 that the foe deals, so health reaches 0 while the foe still has 900.
    h.hp = 100;
    EXPECT_EQ(Do(h, "move", Move::Strike), "惜败 · 试试突破或锻造行装");
    EXPECT_FALSE(h.fighting || ProgressWin(h));
}

TEST(Battle, AQuarterOfHealthIsRoundedDownOnlyOnTheRoad) {
    Hero h = Sparring(FoeKind::Charging, kPlain);
    // A quarter of 1003 is 250.75. The road rounds it down to 250, and 250 is not below that;
    // elsewhere 250 is still under the quarter, so the advice is to recover.
    h.maxHp = 1003;
    h.hp = 250;
    EXPECT_EQ(Tactic(h), Move::Burst);
    h.mode = FightMode::Beyond;
    EXPECT_EQ(Tactic(h), Move::Recover);
}

TEST(Battle, TacticsWeighTheSameRoundDifferently) {
    // With energy 1 neither Burst nor Recover can be paid, as both cost 2. In the last row one
    // strike would fell the foe, yet the steady tactic still guards against the heavy blow.
    const struct {
        int round, hp, foeHp, energy;
        std::array<int, 3> moves;  // steady, swift, nurturing
    } cases[] = {
        {kHeavy, 900, 1000, 3, {Move::Defend, Move::Burst, Move::Defend}},
        {kPlain, 600, 1000, 3, {Move::Burst, Move::Burst, Move::Recover}},
        {kPlain, 500, 1000, 1, {Move::Strike, Move::Strike, Move::Defend}},
        {kPlain, 90, 1000, 1, {Move::Strike, Move::Defend, Move::Defend}},
        {kHeavy, 900, 100, 3, {Move::Defend, Move::Strike, Move::Strike}},
    };
    for (const auto& expected : cases) {
        Hero h = Sparring(FoeKind::Charging, expected.round);
        std::tie(h.hp, h.foeHp, h.energy) = std::tie(expected.hp, expected.foeHp, expected.energy);
        EXPECT_EQ((std::array{JourneyMove(h, 0).move, JourneyMove(h, 1).move, JourneyMove(h, 2).move}), expected.moves);
    }
}

TEST(Battle, NurturingRecoversForTheHealthStarUnlessThatCostsTheTimeStar) {
    Hero h = Sparring(FoeKind::Armoured, 4);
    h.mode = FightMode::Beyond;
    h.hp = 400;
    // A single strike would win, but 400 of 1000 is below the half that earns a star, and round 4
    // leaves time to recover first. In the last round of the limit that would lose the other star.
    h.foeHp = 10;
    EXPECT_EQ(JourneyMove(h, TacticKind::Nurturing).reason, "先回春补到半血，再收尾争取加星。");
    h.round = BeyondLimit(0);
    EXPECT_EQ(JourneyMove(h, TacticKind::Nurturing).move, Move::Strike);
}

TEST(Battle, ATrialThatRunsIntoANewWeekScoresNothing) {
    Hero h = Traveller(1, 1);
    Do(h, "trialStart", 10 * TrialWeek(kNoon));
    // A clock that runs behind the start is refused and leaves the trial open, so the command
    // below can still end it in the next week.
    EXPECT_EQ(Refused(h, "move", 0, kNoon - kDay), "请校准时间");
    EXPECT_EQ(Do(h, "auto", 0, kNoon + 5 * kDay), "本场已跨周，未计分，请重新上擂");
    EXPECT_TRUE(h.trial.expired && !h.fighting);
}

TEST(Duels, AreLimitedToTenADay) {
    Hero h = Traveller(0, 10);
    const Hero weaker = Newcomer(), stronger = Traveller(0, 24);
    EXPECT_EQ(HintOf([&] { Duel(h, h, kNoon); }), "请选择另一位山友");
    // A lost duel pays too and counts towards the ten, which leaves nine for the loop. The refused
    // duel against oneself did not count.
    EXPECT_EQ(Duel(h, stronger, kNoon), "切磋惜败 · 钱+12");
    for (int i = 0; i < 9; ++i) Duel(h, weaker, kNoon);
    EXPECT_EQ(std::pair(h.duelWins, h.coins), std::pair(9, 150 + 12 + 9 * 45));
    EXPECT_EQ(HintOf([&] { Duel(h, weaker, kNoon); }), "今日已切磋十场");
    EXPECT_EQ(Duel(h, weaker, kNoon + kDay), "切磋获胜 · 钱+45 星砂+2");
}

}  // namespace
}  // namespace jichuan::heroes
