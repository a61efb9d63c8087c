/*
 * Checks a hero's life cycle: creation, repair of damaged data, passage of time, inventory limits,
 * and the actions that spend or earn goods. Heroes come from Newcomer or Traveller, get a few
 * fields set by hand, and are then driven through Tick, Do or Refused. Time is passed in as an
 * argument and draws come from seeds stored in the hero, so exact totals can be expected. Many
 * cases reuse one hero, which means that later expectations depend on the coins, seeds and claims
 * left by earlier calls.
 */
#include "rules/Heroes.h"

namespace jichuan::heroes {
namespace {

using namespace Rules;
using testing::ElementsAre;

// Both the ideographic space in front and the plain space behind are trimmed from the name, and a
// name made of nothing else is refused. The seeds are derived from path and creation time, so
// equal arguments give equal heroes; other tests rely on that when they compare with a second
// Newcomer().
TEST(NewHero, StartsWithItsGiftAndSeeds) {
    const Hero h = New("\u3000阿栗 ", 2, kNoon);
    EXPECT_EQ(h.name, "阿栗");
    EXPECT_EQ(h.seed, 2 + (kNoon ^ 4662803));
    EXPECT_EQ(h.lootSeed, h.seed ^ 2029354);
    EXPECT_EQ(h.workshop.benches.at(1).seed, h.seed ^ 131836271);
    EXPECT_EQ(std::tuple(h.coins, h.xp, h.chest, h.polish, h.pages), std::tuple(150, 55, 1, 2, 3));
    EXPECT_FALSE(h.lights);

    // A new hero must survive a JSON round trip and already be in the form that Normalize
    // produces. A default that falls outside the repair ranges would show up here as a difference.
    Hero copy = FromJson<Hero>(ToJson(h));
    Normalize(copy);
    EXPECT_EQ(copy, h);

    EXPECT_EQ(HintOf([] { New("阿栗", 5, kNoon); }), "请先选一门心法");
    EXPECT_EQ(HintOf([] { New(" \u3000", 0, kNoon); }), "还没有起名字");
}

// Repair treats fields in different ways. Path, level and stage are clamped to the nearest limit,
// while a pet, site or affix out of range falls back to its empty value. Lists are padded with
// zeros to their fixed length, and a null list counts as an empty one, so code that indexes them
// stays within bounds. A longer plan list is cut to three entries.
TEST(Repair, MakesADamagedReplySafeToIndex) {
    Hero h = FromJson<Hero>(R"({"path":9,"level":25,"stage":99,"pet":3,"burst":-1,"stance":7,"enemy":5,"outfit":5,
        "guildBonus":-100,"seed":-5,"gear":[0,0,50],"pets":null,"bonds":[1],"decisions":[],"grades":[4],
        "affixes":[55,24,-3],"manuals":[1,2,3,4,5],"plans":[43741,-1,7,7],
        "roam":{"site":12,"pending":-4,"levels":[6]}})");
    Normalize(h);
    EXPECT_EQ(std::tuple(h.path, h.level, h.stage, h.pet), std::tuple(4, 24, 24, -1));
    EXPECT_EQ(std::tuple(h.burst, h.stance, h.enemy, h.outfit, h.guildBonus), std::tuple(0, 2, 4, 4, 0));
    // A negative seed is not clamped to zero. Dropping the sign bit of -5 gives 2147483643, which
    // is INT32_MAX - 4.
    EXPECT_EQ(h.seed, INT32_MAX - 4);
    EXPECT_THAT(h.gear, ElementsAre(0, 0, 12));
    EXPECT_THAT(h.pets, ElementsAre(0, 0, 0));
    EXPECT_THAT(h.bonds, ElementsAre(1, 0, 0));
    EXPECT_THAT(h.decisions, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(h.grades, ElementsAre(3, 0, 0));
    EXPECT_THAT(h.affixes, ElementsAre(0, 24, 0));
    EXPECT_THAT(h.manuals, ElementsAre(1, 2, 3, 4, 5));
    // 43741 is one more than the highest plan code, 3·3·4·5·3^5 = 43740, so it becomes 0, the
    // empty slot, and so does -1. The fourth entry is cut off.
    EXPECT_THAT(h.plans, ElementsAre(0, 0, 7));
    EXPECT_EQ(std::tuple(h.roam.site, h.roam.pending, h.roam.levels.at(0), h.roam.levels.at(11)),
              std::tuple(-1, -1, 5, 0));
}

// A roam state with version 0 counts as uninitialised and is replaced as a whole, even though its
// site and tokens look plausible. Trial scores are cut to a separate maximum per trial, here 400
// and 600, and the missing third is filled with 0. The trial fight put on a newcomer by hand is
// dropped.
TEST(Repair, DropsUninitialisedStatesAndImpossibleTrials) {
    Hero h = Newcomer();
    h.roam = {.version = 0, .site = 3, .tokens = 9};
    h.trial.best = {999, 999};
    h.fighting = true;
    h.mode = FightMode::Trial;
    Normalize(h);
    EXPECT_EQ(h.roam, RoamState{});
    EXPECT_THAT(h.trial.best, ElementsAre(400, 600, 0));
    EXPECT_FALSE(h.fighting);
}

// At 28 xp a minute, 20 seconds earn 28 · 20 = 560 sixtieths: 9 whole xp, which lift 55 to 64, and
// 20 carried over in xpRemainder. The same 20 seconds complete one breath, so breathTick is back
// at 0.
TEST(Ticking, CarriesRemaindersAndCapsAnAbsence) {
    Hero h = Newcomer();
    h.breath = 0;
    EXPECT_EQ(Tick(h, kNoon + 20), "");
    EXPECT_EQ(std::tuple(h.xp, h.xpRemainder, h.breath, h.breathTick), std::tuple(64, 20, 1, 0));

    // A clock that jumps back a day must leave the hero untouched, so time can neither be refunded
    // nor be paid for twice.
    const Hero before = h;
    EXPECT_EQ(Do(h, "sync", 0, kNoon - kDay), "");
    EXPECT_EQ(h, before);

    // Almost 30 hours pass, but an absence is paid for 720 minutes at most: 720 · 28 = 20160.
    // Breath stops at 4. The date has changed as well, which clears the five daily counters.
    h.dailyWins = h.duels = h.purchases = h.dailyCrafts = h.dailyClaims = 2;
    EXPECT_EQ(Tick(h, kNoon + 30 * 3600), "静修 720 分钟，修为 +20160");
    EXPECT_EQ(std::tuple(h.breath, h.breathTick), std::tuple(4, 0));
    EXPECT_EQ(h.dailyWins + h.duels + h.purchases + h.dailyCrafts + h.dailyClaims, 0);
}

// With level and lamp complete, xp stays at 55, yet last still moves forward. Otherwise the idle
// time would pile up and be paid later.
TEST(Ticking, PaysNothingOnceLevelAndLampAreComplete) {
    Hero h = Traveller(24, 24);
    h.lamp = MaxLamp;
    EXPECT_EQ(Tick(h, kNoon + 600), "");
    EXPECT_EQ(std::tuple(h.xp, h.last), std::tuple(55, kNoon + 600));
}

// The daily reset has to run before the claim is counted. In the other order the three crafts
// would be added to the old day and wiped at once.
TEST(Ticking, UnitsCollectedOnANewDayCountForThatDay) {
    Hero h = Traveller(6, 6);
    for (const Item& item : Items) item.Write(h, 500);
    Do(h, "workStart", 3);
    Do(h, "workClaim", 0, kNoon + kDay);
    EXPECT_EQ(h.dailyCrafts, 3);
}

// CanGrant is all or nothing: with room for two dew, two fit and three do not. Drop instead takes
// what fits, so five become two, and the next drop reports a full bag. Bonds are not an ordinary
// item and cannot be granted by key.
TEST(Goods, AreGrantedOnlyWhenKnownAndFitting) {
    Hero h = Newcomer();
    h.dew = InventoryCap - 2;
    EXPECT_TRUE(CanGrant(h, "dew", 2));
    EXPECT_FALSE(CanGrant(h, "dew", 3));
    EXPECT_FALSE(CanGrant(h, "bonds", 1));
    EXPECT_EQ(HintOf([&] { Grant(h, "ore", 0); }), "道具无效或背包数量已达上限");
    EXPECT_EQ(ItemName("jade"), "未知道具");
    EXPECT_EQ(Drop(h, "dew", 5), " 灵露+2");
    EXPECT_EQ(Drop(h, "dew", 5), " 灵露已满");
}

TEST(Acting, ExplainsEveryRefusal) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"dance", 0, "不认识的操作"},
        {"feed", 3, "此操作当前不可用"},
        {"choose", 1, "此操作当前不可用"},
        {"move", 0, "这场比试已结束"},
        {"refine", 3, "没有这件行装"},
        {"break", 0, "还差45修为，试试吐纳"},
        {"sweep", 0, "通过首关开启扫荡"},
        {"equip", 1, "需先结识这位伙伴"},
        {"fight", 1, "暂不可用 · 通过第2关后开启"},
        {"refine", 0, "暂不可用 · 先强化至1阶"},
        {"study", 2, "暂不可用 · 通过第3关开放"},
    };
    // Each case starts from a new hero, and the comparison with another Newcomer() proves that a
    // refusal changes nothing, seeds and clock included. The hint for \"break\" follows from the
    // numbers: 100 xp needed, 55 held, 45 short.
    for (const auto& [action, arg, hint] : cases) {
        Hero h = Newcomer();
        EXPECT_EQ(Refused(h, action, arg), hint) << action;
        EXPECT_EQ(h, Newcomer()) << action;
    }
    Hero h = Newcomer();
    Do(h, "fight");
    EXPECT_EQ(Refused(h, "breath"), "请先结束这场比试");
}

// The price must be read before the rank goes up and the message composed after it. Looking up the
// price after the change would charge for the following rank.
TEST(Acting, ChargesAtTheOldRankAndReportsTheNew) {
    const struct {
        const char* action;
        int arg;
        const char* line;
        // Negative numbers are gains: trade and main pay coins and ore out instead of taking them.
        int coins, ore;  // spent
    } cases[] = {
        {"forge", 1, "蓑衣升至 4阶", 105, 5},
        {"refine", 1, "蓑衣升至翠品", 0, 2},
        {"skill", 0, "灯花诀升至 1阶", 40, 0},
        {"camp", 0, "山舍焕新，每分修为 +188", 65, 0},
        {"lamp", 0, "四季灯升至 1阶 · 攻势、气血 +1%", 0, 8},
        {"brew", 1, "灵露 +1，回山舍可饮用", 25, 0},
        {"trade", 0, "悬赏完成 · 星砂 +5、钱 +30", -30, -5},
        {"feed", 2, "黄团子升至 1阶", 0, 0},
        {"study", 3, "萤火录 · 第1层", 0, 0},
        {"restore", 0, "纸雁 · 1星", 0, 0},
        {"drink", 0, "清露入喉，修为 +5022", 0, 0},
        {"main", 0, "过关奖励 · 100钱 · 星砂5、破境丹1", -100, -5},
    };
    // Each case gets its own hero with 1000 of every listed item, so costs do not add up between
    // cases. Bonds are set separately because feeding the third pet needs them.
    for (const auto& expected : cases) {
        Hero h = Traveller(24, 24);
        for (const Item& item : Items) item.Write(h, 1000);
        h.xp = 1000;
        h.gear[1] = 3;
        h.bonds[2] = 2;
        EXPECT_EQ(Do(h, expected.action, expected.arg), expected.line);
        EXPECT_EQ(std::pair(1000 - h.coins, 1000 - h.ore), std::pair(expected.coins, expected.ore)) << expected.action;
    }
}

// At level 4 the chance is 75, so a draw of 86 fails: the pill is gone, the xp is kept, and the
// next attempt is assured.
TEST(Acting, AFailedBreakthroughCostsThePillAndAssuresTheNext) {
    Hero h = Traveller(0, 4);
    h.xp = Need(h);
    EXPECT_EQ(Refused(h, "break"), "到工坊炼破境丹");
    h.pills = 2;
    h.seed = 5;  // next draws 86
    EXPECT_EQ(Do(h, "break"), "火候稍欠，修为保留，下次必成");
    // Resetting the seed repeats the failing draw of 86, which shows that the second success comes
    // from pity and not from luck. The assured attempt still advances the seed: 241386 is the
    // state after one draw, and its last two digits are that draw.
    h.seed = 5;
    EXPECT_EQ(Do(h, "break"), "破境成功 · 点星·一重");
    EXPECT_EQ(std::tuple(h.pills, h.xp, h.pity, h.seed), std::tuple(0, 0, 0, 241386));
}

// The garden takes 45 seconds: after 10 there are 35 left, and at exactly 45 the harvest is
// accepted.
TEST(Acting, TheGardenRipensOnTheSecond) {
    Hero h = Newcomer();
    Do(h, "gather");
    EXPECT_EQ(Refused(h, "gather", 0, kNoon + 10), "暂不可用 · 35 秒后成熟");
    EXPECT_EQ(Do(h, "gather", 0, kNoon + 45), "收获草药 ×6");
    EXPECT_EQ(h.herbs, 11);
}

// Six logins on consecutive days bring no dew; the seventh brings three. The eighth starts a new
// cycle, so the streak goes to 1 and not to 8.
TEST(Dailies, TheSeventhLoginPaysDewAndTheCycleRestarts) {
    Hero h = Newcomer();
    for (int day = 0; day < 6; ++day) Do(h, "login", 0, kNoon + day * kDay);
    EXPECT_EQ(h.dew, 0);
    EXPECT_THAT(Do(h, "login", 0, kNoon + 6 * kDay), testing::EndsWith("、松子 +3、灵露 +3"));
    EXPECT_EQ(h.dew, 3);
    EXPECT_EQ(Options(h, "quest", kNoon)[0].title, "今日已签到");
    Do(h, "login", 0, kNoon + 7 * kDay);
    EXPECT_EQ(h.streak, 1);
}

// The third task counts claims, not finished work: both others are complete here, yet it shows 1/2
// until the second is claimed. The coins are the initial 150 plus rewards of 60, 60 and 120.
TEST(Dailies, TheLastTaskNeedsTheOtherTwoClaimed) {
    Hero h = Newcomer();
    h.dailyWins = 5;
    h.dailyCrafts = 2;
    EXPECT_EQ(Do(h, "claim", 0), "已领取 ·  60钱、灵露1");
    EXPECT_EQ(Refused(h, "claim", 0), "暂不可用 · 今日已领取");
    EXPECT_EQ(Refused(h, "claim", 2), "暂不可用 · 1/2 · 120钱、信物各2");
    Do(h, "claim", 1);
    Do(h, "claim", 2);
    EXPECT_EQ(h.coins, 150 + 60 + 60 + 120);
    EXPECT_THAT(h.bonds, ElementsAre(2, 2, 2));
}

}  // namespace
}  // namespace jichuan::heroes
