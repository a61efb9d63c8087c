/*
 * Claims outfits and changes into them, checking the condition of each one and the hint given when
 * it is not met. Claiming with "tailor" puts an outfit in the wardrobe and on the hero at once,
 * while "dress" only switches between those owned.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

TEST(Wardrobe, EachOutfitHasItsCondition) {
    const struct {
        int id;
        int Hero::*field;
        int need;
        const char* hint;
    } rows[] = {
        {1, &Hero::stage, 1, "通过第一关即可领取"},
        {2, &Hero::stoveFame, 6, "四喜灶口碑达到 6 即可领取"},
        {3, &Hero::coins, 320, "需要 320 枚铜钱"},
        {4, &Hero::stage, 24, "过完二十四关可免费领取"},
    };
    for (const auto& [id, field, need, hint] : rows) {
        Hero h = Traveller(0);
        // Every condition is tried one short of its need and then exactly at it, so the limit
        // itself must be enough.
        h.*field = need - 1;
        EXPECT_EQ(Refused(h, "tailor", id), hint);
        h.*field = need;
        EXPECT_TRUE(OutfitReady(h, id));
        Act(h, "tailor", id, kMonday);
        EXPECT_EQ(h.outfit, id);
        // Only coins are used up, 320 - 320 = 0. A stage or a fame is merely looked at.
        EXPECT_EQ(h.*field, field == &Hero::coins ? 0 : need);
    }
}

TEST(Wardrobe, OnlyOwnedOutfitsAreWorn) {
    Hero h = Traveller(0);
    EXPECT_EQ(Refused(h, "dress", 3), "这件衣装还没入柜");
    EXPECT_EQ(Refused(h, "dress", 5), "没有这件衣装");
    EXPECT_EQ(Act(h, "tailor", 3, kMonday), "铜钱 −320 · 已入柜并换上金穗丰年");
    EXPECT_EQ(Refused(h, "tailor", 3), "这件衣装已经入柜，无需重复领取");
    EXPECT_EQ(Act(h, "dress", 0, kMonday), "换上了山场旧衣");
    EXPECT_EQ(Refused(h, "dress", 0), "已经穿着这件衣装了");
}

}  // namespace
}  // namespace jichuan::Rules
