/*
 * Explores sites on the roaming map, camps at them and collects what the camp yields, checking
 * each text and the seals held. A first visit opens an encounter that must be settled or cancelled
 * before another site can be visited. A camp earns in whole ticks of 300 seconds, and both the
 * unused seconds and the fractions of an item stay with the hero between collections.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

std::string Explore(Hero& h, int site, int side) {
    Act(h, "roamVisit", site, kMonday);
    return Act(h, "roamChoose", side, kMonday);
}

// Writes the choice straight into the hero, so a site can be camped at without exploring those
// before it. The camp's clock starts at kMonday, from which the tests count their seconds.
Hero CampedAt(int site, int side) {
    Hero h = Traveller(24);
    h.roam.choices[site] = side;
    CampAt(h.roam, site, kMonday);
    return h;
}

TEST(Roaming, ASeasonIsExploredInOrderAndCompletesItsAlbum) {
    Hero h = Traveller(5);
    EXPECT_EQ(Refused(h, "roamVisit", 2), "先探访苔芽滩或杏花坞");
    EXPECT_EQ(Refused(h, "roamVisit", 3), "主线通过第6关开放");
    EXPECT_EQ(Refused(h, "roamVisit", 12), "山路图中没有这处地点");
    EXPECT_EQ(Refused(h, "roamChoose", 1), "此处没有待选偶遇");
    Act(h, "roamVisit", 1, kMonday);
    EXPECT_EQ(Refused(h, "roamVisit", 0), "先处理杏花坞的偶遇");
    Act(h, "roamCancel", 0, kMonday);

    // The three encounters bring 3 + 9 + 15 = 27 seals and the upgrade takes 4, which leaves the
    // 23 checked below.
    EXPECT_EQ(Explore(h, 0, 1), "收录苔纹石 · 山印+3 草药+8");
    EXPECT_EQ(Explore(h, 2, 2), "收录纸燕尾 · 山印+9 功法残页+2");
    EXPECT_EQ(RoamGoal(h), "春卷图鉴 2/3 · 今日领取 0/6刻");
    EXPECT_EQ(Explore(h, 1, 2), "收录杏花笺 · 山印+15 松子+3 山灵匣+1");
    EXPECT_EQ(RoamGoal(h), "夏卷图鉴 0/3 · 今日领取 0/6刻");
    EXPECT_EQ(Act(h, "roamUpgrade", 0, kMonday), "苔芽滩修至1级");
    EXPECT_EQ(h.roam.tokens, 23);
    EXPECT_EQ(RoamStatus(h, 0), "已占领 · 1级");
}

TEST(Roaming, YieldsArePrintedWithoutTrailingZeros) {
    EXPECT_EQ(RoamYield(CampedAt(0, 1), 0), "草药 15.6 · 山印 12 / 时");
    EXPECT_EQ(RoamYield(CampedAt(0, 2), 0), "草药 12 · 山印 24 / 时");
    EXPECT_EQ(RoamYield(CampedAt(11, 1), 11), "山灵匣 0.65 · 山印 12 / 时");
}

TEST(Roaming, UnfinishedTicksAndItemsCarryOver) {
    Hero h = CampedAt(3, 2);
    EXPECT_EQ(Refused(h, "roamCollect", 0, kMonday + 299), "距下次收获 0分1秒");
    EXPECT_EQ(Refused(h, "roamCollect", 1, kMonday + 700), "探访参数无效");
    // 700 seconds hold two ticks of 2 seals and leave 100 seconds over. By 2700 nine ticks have
    // passed, so seven are new and pay 14. Without the carried 100 seconds there would be only
    // six.
    EXPECT_EQ(Act(h, "roamCollect", 0, kMonday + 700), "驻足收获 · 山印+4");
    EXPECT_EQ(Act(h, "roamCollect", 0, kMonday + 2700), "驻足收获 · 山印+14 山灵匣+1");
    EXPECT_EQ(Act(h, "roamCollect", 0, kMonday + 3000), "驻足收获 · 山印+2 灵露+1");
    // A camp fills up after 144 ticks, or twelve hours: 144 x 2 = 288 seals, however many days go
    // by.
    EXPECT_EQ(RoamPending(h, DaysLater(3)), "已满 · 山印+288 灵露+14 山灵匣+1");
    EXPECT_EQ(RoamPending(CampedAt(11, 2), DaysLater(1)), "已满 · 山印+288 山灵匣+7");
}

TEST(Roaming, MovingTheCampLosesNothing) {
    Hero h = CampedAt(0, 1);
    h.roam.choices[1] = 1;
    h.roam.tokens = 4;
    EXPECT_EQ(Refused(h, "roamVisit", 1, kMonday + 300), "切换前先领取驻足收益");
    EXPECT_EQ(Refused(h, "roamUpgrade", 0, kMonday + 300), "升级前先领取驻足收益");
    // Leaving after 200 seconds is allowed because no tick is complete. Site 0 keeps those 200 and
    // adds the 100 since the return at 400, so it has 300 at second 500. The time spent at site 1
    // does not count here.
    Act(h, "roamVisit", 1, kMonday + 200);
    Act(h, "roamVisit", 0, kMonday + 400);
    EXPECT_EQ(Elapsed(h.roam, kMonday + 500), 300);
    h.herbs = InventoryCap;
    EXPECT_EQ(Refused(h, "roamCollect", 0, kMonday + 500), "草药已满，请先使用");
}

}  // namespace
}  // namespace jichuan::Rules
