// The growth page. Between replies it is not rebuilt: its counters and buttons are rewritten in place.
#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "features/growth/cultivation/Growth.h"
#include "features/growth/cultivation/GrowthDrawing.h"
#include "rules/Cultivation.h"
#include "rules/Growth.h"
#include "rules/Options.h"

namespace jichuan {
namespace {

constexpr Rect kBar{54, 595, 612, 11};
constexpr int kLampOption = 4;  // of the gear page

std::string Begun(std::string_view verb, const std::vector<int>& ranks, size_t total) {
    // The ranks need at least as many entries as the total, or the range runs past their end.
    const auto begun = std::count_if(ranks.begin(), ranks.begin() + total, [](int rank) { return rank > 0; });
    return fmt::format("{} {} / {}", verb, begun, total);
}

std::string WaitLine(const Hero& h) {
    const int need = Rules::GrowthNeed(h);
    const int wait = Rules::GrowthWait(h);
    if (need == 0) return "境界与灯火均已圆满";
    if (wait <= 0) return "修为已足，多余修为可保留";
    const std::string minutes = wait >= 60 ? fmt::format("{}分", wait / 60) : "";
    // A wait of 125 seconds reads 2分5秒; under a minute the minutes part is empty, so 45 reads 45秒.
    return fmt::format("还差 {}，静修约 {}{}秒", need - h.xp, minutes, wait % 60);
}

std::string BreathHint(const Hero& h, const Choice& breath) {
    if (Rules::GrowthNeed(h) == 0) return "灯火圆满";
    if (h.xp >= Rules::InventoryCap) return "修为已满";
    // The gain shown is half of Rules::Need in whole numbers: a need of 75 shows +37.
    return breath.ready ? fmt::format("长按连续吐纳  +{}", Rules::Need(h) / 2) : breath.detail;
}

}  // namespace

void Growth::GrowthPage() {
    session.PreviewStationClock();
    ui.T("人物修行", 226, 174, 268, 68, 46, Ink, Mid, true);
    ui.B("整备", 141, 178, 93, 60, Link("prepare"), Red, 25);
    ui.B("行囊", 538, 178, 130, 57, Link("bag"), Green, 27);
    DrawScene();
    DrawProgress();

    growthBreath = DrawBigButton(48, "breath");
    growthBreak = DrawBigButton(367, "break");
    ui.anchors.growthAvailable = growthBreath.plate;
    ui.anchors.growthReady = growthBreak.plate;
    breathing.BindBreath(*growthBreath.plate);
    breathing.SetPageMarks({.points = growthXp, .bar = growthBar, .hint = growthBreath.hint});
    // The counters and both buttons were drawn with empty text. This fills them, and it can only
    // come after the calls that set their handles.
    RefreshGrowth();

    DrawLinks();
}

void Growth::DrawScene() {
    const Hero& h = *session.h;
    ui.Box(47, 249, 626, 283, Rule, 0);
    ui.Season(session.Chapter(), 49, 251, 622, 279, true);
    ui.Actor(Figure::Ali, kGrowthFigure.centre, kGrowthFigure.ground, kGrowthFigure.width);
    ui.Box(238, 478, 240, 42, Rice, 3);
    ui.T(Rules::Paths[h.path] + "  ·  " + Replace(Rules::Rank(h), "·", ""), 241, 478, 234, 42, 24, Ink);
    for (int slot = 0; slot < kGearSlots; ++slot) DrawGearPlate(slot);
    DrawPower();

    // The stats area starts at 228, right of the gear plates, which end at 225. The two buttons
    // after it lie within its rectangle, so they are added later to come out on top.
    ui.TapArea(228, 251, 438, 279, [this] { OpenGrowth(GrowthPanel::Stats); });
    ui.B("衣铺", 235, 255, 102, 57, Link("wardrobe"), Green, 25);
    ui.Dot("wardrobe", 319, 248);
    ui.B("行装谱", 347, 255, 134, 57, Link("plans"), Green, 25);
}

void Growth::DrawGearPlate(int slot) {
    const Hero& h = *session.h;
    const float y = 263 + 88 * slot;
    ui.Tap(GrowthPlate(ui, 60, y, 165, 79, Rice), [this, slot] { sheets.Compare(slot); });
    // Relies on the three gear pictures following Bell in slot order.
    ui.Icon(Art::Bell + slot, 64, y + 7, 65);
    ui.T(Rules::Gear[slot], 131, y + 2, 88, 40, 29, Ink, Left, true);
    ui.T(GearGrade(h, slot), 130, y + 40, 90, 34, 20, Gold, Left);
    if (h.candidates[slot] != 0) GrowthSeal(ui, "新", 191, y + 6);
}

void Growth::DrawPower() {
    const auto values = GrowthValues(*session.h);
    GrowthPlate(ui, 491, 263, 169, 255, Rice);
    ui.T(fmt::format("战力 {}", values[Stat::Power]), 497, 267, 157, 50, 30, Red, Mid, true);
    ui.Box(505, 318, 141, 1.5f, Rule, 0);
    // Power is already the heading and the rate stands above the progress bar, so the loop covers
    // only the four stats between them in the enum.
    for (int stat = Stat::Life; stat <= Stat::Crit; ++stat) {
        const float y = 325 + 36 * (stat - Stat::Life);
        ui.T(GrowthLabels[stat], 506, y, 56, 35, 22, Gold, Left);
        ui.T(GrowthValue(values[stat], stat), 559, y, 86, 35, 24, Ink, Right);
    }
    ui.Box(505, 469, 141, 1.5f, Rule, 0);
    ui.T("属性详情", 500, 470, 151, 43, 24, Green, Mid, true);
}

void Growth::DrawProgress() {
    const Hero& h = *session.h;
    growthXp = ui.T("", 51, 539, 362, 49, 28, Ink, Left);
    ui.T(fmt::format("静修  +{} / 分", Rules::Rate(h)), 409, 539, 257, 49, 23, Green, Right);
    ui.Box(52, 593, 616, 15, Pale, 5);
    // Drawn at full width; RefreshProgress sets the real width and moves the bead to the bar's
    // end.
    growthBar = ui.Box(kBar.x, kBar.y, kBar.w, kBar.h, Green, 4);
    growthBead = GrowthDiamond(ui, kBar.x, 600, 14, Gold);
    growthWait = ui.T("", 52, 616, 420, 43, 22, Gold, Left);

    const int pills = Rules::BreakPills(h);
    // A breakthrough that takes no pills shows the dew instead. Otherwise the count turns red
    // while too few are held.
    ui.T(pills < 1 ? fmt::format("灵露 {}", h.dew) : fmt::format("破境丹 {} / {}", h.pills, pills), 465, 616, 202, 43,
         22, h.pills < pills ? Red : Gold, Right);
}

Growth::BigButton Growth::DrawBigButton(float x, std::string action) {
    const auto send = [this, action = std::move(action)] { shell.Act(action, 0); };
    // Members are initialised in the order written, so the plate lies lowest, the stamp over it
    // and both texts on top.
    return {.plate = ui.Tap(GrowthPlate(ui, x, 668, 305, 94, Rice), send),
            .stamp = ui.Raw(ui.Paint("button"), x + 13, 624, 279, 185),
            .title = ui.T("", x + 29, 671, 247, 47, 32, Ink, Mid, true),
            .hint = ui.T("", x + 31, 715, 243, 35, 21, Gold)};
}

void Growth::DrawLinks() {
    const Hero& h = *session.h;
    const int set = Rules::Set(h);
    // A negative pet means no companion, and must be caught before it is used as an index.
    const std::string companion = h.pet < 0 ? "尚未同行" : Rules::Pets[h.pet] + Rules::Lv(h.pets[h.pet]);
    GrowthLink(0, Art::Bag, "行装强化", "灯花诀" + Rules::Lv(h.skill), Link("gear"));
    GrowthLink(1, Art::Polish, "淬炼洗练", set == 0 ? "三件翠品成套" : Rules::SetNames[set] + "套",
               cultivation.TabLink(CultivationTab::Tempering));
    GrowthLink(2, Art::Book, "功法", Begun("研习", h.manuals, Rules::Books.size()),
               cultivation.TabLink(CultivationTab::Manuals));
    GrowthLink(3, BurstArt(h).icon, "神通", BurstArt(h).name + " · " + StanceArt(h).name,
               cultivation.TabLink(CultivationTab::Spells));
    GrowthLink(4, Art::Relic, "古宝", Begun("复原", h.relics, Rules::Antiques.size()),
               cultivation.TabLink(CultivationTab::Relics));
    GrowthLink(5, Art::Companion, "伙伴", companion, Link("pet"));
}

void Growth::GrowthLink(int index, int icon, std::string_view label, std::string_view detail, Action action) {
    // Two columns, filled row by row: index 3 lands at 367, 890.
    const float x = 48 + 319 * (index % 2);
    const float y = 784 + 106 * (index / 2);
    Picture& button = ui.TapArea(x, y, 305, 96, std::move(action));
    if (index >= 2) ui.Box(x + 12, y - 4, 276, 1.4f, Rule, 0);
    ui.Icon(icon, x + 16, y + 14, 67);
    button.SetPressedTarget(ui.T(label, x + 101, y + 5, 169, 47, 32, Ink, Left, true));
    ui.T(detail, x + 101, y + 50, 170, 39, 22, Gold, Left);
    ui.T(">", x + 269, y + 17, 27, 60, 24, Gold);
}

void Growth::RefreshGrowth() {
    RefreshProgress();
    RefreshButtons();
}

void Growth::RefreshProgress() {
    const Hero& h = *session.h;
    const int need = Rules::GrowthNeed(h);
    // A need of zero counts as full, which also avoids dividing by it, and surplus points are
    // clamped. With 30 of 120 the ratio is 0.25, the bar is 153 wide and the bead sits at 207.
    const float ratio = need == 0 ? 1 : Clamp01(static_cast<float>(h.xp) / need);
    growthXp->SetText(need > 0 ? fmt::format("修为   {} / {}", h.xp, need) : fmt::format("修为   {}", h.xp));
    growthBar->SetSize({kBar.w * ratio, kBar.h});
    growthBead->SetActive(ratio > 0);
    growthBead->SetPivotPosition({kBar.x + kBar.w * ratio, 600});
    growthBead->SetColor(ratio >= 1 ? Red : Gold);
    growthWait->SetText(WaitLine(h));
}

// At most one of the two is stamped, and the breakthrough comes first. At the top level the lamp takes its place.
void Growth::RefreshButtons() {
    const Hero& h = *session.h;
    // Entries are taken by position, breath at 0 and break at 1, so this depends on the order in
    // which the rules list the home options.
    const std::vector<Choice> home = Rules::Options(h, "home", session.Now());
    const Choice& breath = home[0];
    const bool top = h.level >= Rules::MaxLevel;
    // At the cap the button loses its ready look even if the rules still offer the breath,
    // matching the hint that the points are full.
    const bool breathReady = breath.ready && h.xp < Rules::InventoryCap;
    const bool breakReady = top ? Rules::Options(h, "gear", session.Now())[kLampOption].ready : home[1].ready;

    GrowthFocus(growthBreath, breathReady, breathReady && !breakReady);
    growthBreath.title->SetText(breath.title);
    growthBreath.hint->SetText(BreathHint(h, breath));

    GrowthFocus(growthBreak, breakReady, breakReady);
    // Only the face changes at the top level: the tap still sends the action given to
    // DrawBigButton.
    growthBreak.title->SetText(top ? "四季灯" + Rules::Lv(h.lamp) : home[1].title);
    growthBreak.hint->SetText(top ? "前往行装查看" : breakReady ? "查看提升与消耗" : "查看条件与来源");
}

void Growth::GrowthFocus(const BigButton& button, bool ready, bool primary) {
    // The stamp needs its texture. Until there is one, the primary button shows a red plate
    // instead, and since each refresh asks again, the stamp can take over once the texture is
    // there.
    const bool stamped = primary && button.stamp->GetTexture();
    button.stamp->SetActive(stamped);
    button.plate->SetColor(stamped ? kClear : primary ? Red : Rice);
    // Under a stamp the plate is made clear but still takes the tap, so the pressed look is moved
    // to the stamp, which is what the player sees.
    button.plate->SetPressedTarget(stamped ? *button.stamp : *button.plate);
    button.title->SetColor(primary ? Cream : ready ? Ink : Gold);
    button.hint->SetColor(primary ? Cream : Gold);
}

}  // namespace jichuan
