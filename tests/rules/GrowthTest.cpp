/*
 * Checks the numbers behind a hero's growth: derived stats, breakthrough costs, affix rolls,
 * spells, chests and saved outfits. Stat functions are called directly on heroes with fields set
 * by hand, while rolls, chests and plans go through Do and Refused. Random results are pinned by
 * setting lootSeed, or counted over many draws from a fixed seed. Plans are packed into a single
 * integer, which ReadPlan and PlanCode convert in both directions.
 */
#include <map>

#include "rules/Heroes.h"

namespace jichuan::heroes {
namespace {

using namespace Rules;

TEST(Stats, OfANewcomerAndOfAVeteran) {
    const auto stats = [](const Hero& h) {
        return std::array{Need(h), Rate(h), Attack(h), Life(h), Defense(h), Crit(h), Power(h)};
    };
    EXPECT_EQ(stats(Newcomer()), (std::array{100, 28, 32, 175, 0, 35, 384}));

    // Sets many sources of strength together, so the totals also pin the order in which bonuses
    // are added, multiplied and rounded.
    Hero h = Traveller(24, 24);
    h.path = PathKind::Companion;
    h.decisions = {1, 2, 2, 2};
    h.tower = h.lamp = h.guildBonus = 10;
    h.camp = h.skill = 3;
    h.gear = {5, 6, 7};
    h.grades = {2, 3, 2};
    h.affixes = {13, 24, 42};
    h.manuals = {1, 2, 3, 4};
    h.relics = {1, 2, 3};
    h.pet = 2;
    h.pets[2] = 4;
    EXPECT_EQ(stats(h), (std::array{5022, 312, 566, 3355, 34, 15, 8784}));
    EXPECT_EQ(Rank(h), "归山·四重");
    EXPECT_EQ(SetText(h), "霜松套  ·  攻势、气血各 +6%");
    EXPECT_EQ(AffixName(24), "厚土·气血 +8%");
}

// A realm is four levels long, so pills are due at 4, 12 and 24 but not at 5. Level 24 is the last
// one: BreakPills shows 0 because no breakthrough is left, while BreakCost still computes 3.
TEST(Stats, PillsAreDueAtTheEndOfARealm) {
    // level, chance, pills shown, pills charged
    for (const auto& row : {std::array{4, 75, 1, 1}, {5, 100, 0, 0}, {12, 75, 2, 2}, {24, 75, 0, 3}}) {
        const Hero h = Traveller(0, row[0]);
        EXPECT_EQ((std::array{h.level, Chance(h), BreakPills(h), BreakCost(h)}), row);
    }
}

// Tower 16 gives a rate of 60 a minute, so 61 missing xp take 61 seconds. At tower 15 the rate is
// 58, and 61 · 60 / 58 = 63.1 is rounded up to 64; rounding down would announce the level too
// early. A guild bonus of -100 brings the rate to zero, where the wait is 0 instead of a division
// by zero.
TEST(Stats, TheWaitRoundsUpAndSurvivesARateOfZero) {
    Hero h = Newcomer();
    h.xp = Need(h) - 61;
    h.tower = 16;
    EXPECT_EQ(GrowthWait(h), 61);
    h.tower = 15;
    EXPECT_EQ(GrowthWait(h), 64);
    h.guildBonus = -100;
    EXPECT_EQ(GrowthWait(h), 0);
}

// The amounts are what is still missing, so zero and negative values both mean that the material
// is covered.
TEST(Stats, AGapNamesOnlyWhatIsMissing) {
    EXPECT_EQ(CostGap("铜钱", 0, "星砂", -1), "材料已备齐");
    EXPECT_EQ(CostGap("铜钱", 5, "星砂", 0), "缺铜钱 5");
    EXPECT_EQ(CostGap("铜钱", 0, "星砂", 2), "缺星砂 2");
    EXPECT_EQ(CostGap("铜钱", 5, "星砂", 2), "缺铜钱 5、星砂 2");
}

TEST(Tempering, ARollNeverRepeatsTheAffixWorn) {
    Hero h = Newcomer();
    h.grades[0] = 1;
    h.affixes[0] = 13;
    h.polish = 300;
    std::map<int, int> rolled;
    // Each roll has to be discarded before the next, since a pending candidate blocks rolling. The
    // loop stops while one polish is left, which pays for the seeded roll below.
    while (h.polish > 1) {
        Do(h, "roll");
        ++rolled[h.candidates[0]];
        Do(h, "discard");
    }
    // Twelve affixes are possible at this grade, and leaving out the one worn makes eleven.
    EXPECT_EQ(rolled.size(), 4u * 3 - 1);
    EXPECT_FALSE(rolled.contains(13));

    h.lootSeed = 1;  // draws 48338, then 185840018
    EXPECT_EQ(Do(h, "roll"), "新词条 · 雀跃·会心 +3%");
    EXPECT_EQ(Refused(h, "roll"), "暂不可用 · 先处理新词条");
    Do(h, "keep");
    EXPECT_EQ(std::pair(h.affixes[0], h.candidates[0]), std::pair(33, 0));
}

// The five pages are used up by the time spell 4 is chosen again, so a second charge would make
// that last call fail. Spell 4 is stance 1, which is why burst stays 0.
TEST(Spells, ArePaidForOnce) {
    Hero h = Traveller(4, 4);
    h.pages = 5;
    EXPECT_EQ(Do(h, "spell", 4), "装配成功 · 回声壁");
    Do(h, "spell", 3);
    Do(h, "spell", 4);
    EXPECT_EQ(std::tuple(h.pages, h.burst, h.stance), std::tuple(0, 0, 1));
}

// A draw of 38 lies past the first 35 percent and inside the next 30, so it yields five relic
// shards. With room for four the whole opening is undone: chest, pages and lootSeed return to
// their old values, and the next attempt draws 38 again.
TEST(Chests, ListPagesFirstAndRewindWhenAFindWouldNotFit) {
    Hero h = Newcomer();
    h.lootSeed = 1;  // draws 38
    h.relic = InventoryCap - 4;
    const Hero before = h;
    EXPECT_EQ(Refused(h, "open", 1), "古宝碎片已达上限，请先使用");
    EXPECT_EQ(h, before);
    h.relic = 0;
    EXPECT_EQ(Do(h, "open", 1), "功法残页+2  古宝碎片+5");
    EXPECT_EQ(std::tuple(h.chest, h.pages, h.relic), std::tuple(0, 5, 5));
}

// Dividing 20000 draws by 200 gives percentages, each allowed to be one point off its weight. The
// newcomer's seed is fixed, so the outcome is the same on each run.
TEST(Chests, FollowTheOddsShown) {
    EXPECT_EQ(ChestOdds(), "洗练石×4 (35%)  古宝碎片×5 (30%)  功法残页×5 (20%)  灵露×2 (15%)");
    Hero h = Newcomer();
    std::map<std::string, int> drawn;
    for (int i = 0; i < 20000; ++i) ++drawn[Pick(h, ChestPool).id];
    for (const Reward& row : ChestPool) EXPECT_NEAR(drawn[row.id] / 200.0, row.weight, 1) << row.id;
    EXPECT_EQ(HintOf([&] { Pick(h, {}); }), "空奖励池");
}

// A code is 1 plus a mixed-radix number, which leaves 0 free to mean no plan. For example, stance
// 1 adds 3, pet 0 adds 9 because -1 stands for no pet, and a 1 in the second tactic adds 540, 553
// in total. A tactic of 3 is out of range and gives 0. The loop proves that no two codes share a
// plan.
TEST(Loadouts, EveryCodeIsExactlyOnePlan) {
    EXPECT_EQ(ReadPlan(1), OutfitPlan{});
    EXPECT_EQ(ReadPlan(PlanMax), (OutfitPlan{2, 2, 2, 4, {2, 2, 2, 2, 2}}));
    EXPECT_EQ(PlanCode({.stance = 1, .pet = 0, .tactics = {0, 1}}), 1 + 3 + 9 + 540);
    EXPECT_EQ(PlanCode({.tactics = {0, 3}}), 0);
    EXPECT_FALSE(ReadPlan(0) || ReadPlan(PlanMax + 1));
    for (int code = 1; code <= PlanMax; ++code) ASSERT_EQ(PlanCode(*ReadPlan(code)), code);
}

// The argument is 3 · code + slot: stance 1 with pet 0 has code 1 + 3 + 9 = 13, so slot 1 gives
// 40. Sending the code along lets use and clear detect that the slot no longer holds the plan
// shown on the page. Saving checks that spell and pet are owned but puts nothing on, so pet is
// still -1 until planUse.
TEST(Loadouts, AreSavedUsedAndClearedByTheCodeThePlayerSaw) {
    Hero h = Newcomer();
    const int arg = 3 * PlanCode({.stance = 1, .pet = 0}) + 1;
    EXPECT_EQ(Refused(h, "planSave", arg), "尚未学会回声壁");
    h.learned = 1 << 4;
    EXPECT_EQ(Refused(h, "planSave", arg), "尚未结识菇仔");
    h.pets[0] = 1;
    EXPECT_EQ(Refused(h, "planUse", arg), "行装谱已有变化，请刷新");
    EXPECT_EQ(Refused(h, "planClear", 1), "行装谱编号无效");

    EXPECT_EQ(Do(h, "planSave", arg), "已保存行装谱二，点换用后生效");
    EXPECT_EQ(h.pet, -1);
    Do(h, "planUse", arg);
    Do(h, "planClear", arg);
    EXPECT_EQ(std::tuple(h.stance, h.pet, h.plans[1]), std::tuple(1, 0, 0));
}

}  // namespace
}  // namespace jichuan::heroes
