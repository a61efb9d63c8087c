/*
 * Checks the list of gifts waiting to be collected and the totals shown before collecting them.
 * LocalParcels derives lines from the hero, each with the action and argument that claim it;
 * ParcelTotal adds up the selected groups, and ParcelBlock tells why a selection cannot be taken.
 * A line holds its goods as two parallel lists of keys and amounts.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The streak is the one before today's login. Six days ending yesterday make this the seventh,
// which pays 130 coins and dew. After a seventh day, or after a missed one, the cycle begins again
// at 70.
TEST(Parcels, TheLoginGiftGrowsOverSevenDays) {
    Hero h = Traveller(0);
    const auto gift = [&](int daysAgo, int streak) {
        h.login = h.day - daysAgo;
        h.streak = streak;
        return ParcelText(DailyGift(h, "login", 0, ""));
    };
    EXPECT_EQ(gift(1, 6), "铜钱 ×130  松子 ×3  灵露 ×3");
    EXPECT_EQ(gift(1, 7), "铜钱 ×70  松子 ×3");
    EXPECT_EQ(gift(2, 6), "铜钱 ×70  松子 ×3");
    EXPECT_EQ(HintOf([&] { DailyGift(h, "claim", 3, ""); }), "功课不存在");
}

TEST(Parcels, EveryListedLineCanBeClaimedInOrder) {
    Hero h = Traveller(10);
    h.mainClaims = 1;
    h.dailyWins = h.dailyCrafts = 9;
    // Two of last week's three trial gifts are still open, because bit 0 of lastClaims marks the
    // first as taken. The 600 in the title is 400 + 200.
    h.trial = {
        .week = kWeek, .lastWeek = kWeek - 7, .lastClaims = 0b001, .best = {100, 0, 0}, .lastBest = {400, 200, 0}};
    EXPECT_TRUE(LocalParcels(h, DaysLater(1)).empty()) << "the day's first tick has not run";

    const std::vector<ParcelLine> lines = LocalParcels(h, kMonday);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2].title, "通过第 9 关");
    EXPECT_EQ(ParcelText(lines[5]), "铜钱 ×120  三友信物各 ×2");
    EXPECT_EQ(lines[6].title, "上周 · 600 分");
    const Hero before = h;
    // The order matters: the last daily task is refused until the other two are claimed, so the
    // list must put it after them. Afterwards the announced totals are compared with what the hero
    // gained.
    for (const ParcelLine& line : lines) Act(h, line.action, line.arg, kMonday);
    for (const auto& [key, amount] : ParcelTotal(lines, ParcelMask(lines))) {
        EXPECT_EQ(key == "bonds" ? h.bonds[0] : Amount(h, key) - Amount(before, key), amount) << key;
    }
    EXPECT_TRUE(LocalParcels(h, kMonday).empty());
}

TEST(Parcels, ASelectionMustFit) {
    const std::vector<ParcelLine> lines = {
        {.group = ParcelEvents, .items = {"jade", "coins"}, .amounts = {47, 5}},
        {.group = ParcelDaily, .items = {"bonds", "jade"}, .amounts = {2, 1}},
    };
    // Mask 9 selects both groups. Equal goods are merged, 47 + 1 = 48 jade, and keep the place
    // where they first appeared.
    EXPECT_THAT(ParcelTotal(lines, 9), ElementsAre(Pair("jade", 48), Pair("coins", 5), Pair("bonds", 2)));
    Hero h = Traveller(0);
    EXPECT_EQ(ParcelBlock(h, lines, 0, 0), "请选择有礼可领的来源");
    EXPECT_EQ(ParcelBlock(h, lines, ParcelDaily | ParcelSeason, 0), "请选择有礼可领的来源");
    // The last argument is the jade already held. Room for 47 is enough for the events alone, but
    // not for the 48 of both groups. A selected group without lines is refused as well.
    EXPECT_EQ(ParcelBlock(h, lines, ParcelEvents, INT32_MAX - 47), "");
    EXPECT_EQ(ParcelBlock(h, lines, 9, INT32_MAX - 47), "灯玉放不下，请先整理或减少勾选");
    h.bonds[2] = InventoryCap - 1;
    EXPECT_EQ(ParcelBlock(h, lines, 9, 0), "三友信物各放不下，请先整理或减少勾选");
}

// Keys and amounts are paired up to the end of the shorter list, so the dew without an amount is
// ignored. A sum beyond int throws instead of wrapping round.
TEST(Parcels, DamagedLinesAreCutShortOrRejected) {
    const ParcelLine uneven{.group = ParcelDaily, .items = {"ore", "dew"}, .amounts = {INT32_MAX}};
    EXPECT_EQ(ParcelText(uneven), "星砂 ×2147483647");
    EXPECT_THAT(ParcelTotal({uneven}, ParcelDaily), ElementsAre(Pair("ore", INT32_MAX)));
    EXPECT_THROW(ParcelTotal({uneven, uneven}, ParcelDaily), std::overflow_error);
}

}  // namespace
}  // namespace jichuan::Rules
