/*
 * Draws two sheets inside the frame that Growth supplies: the full list of stats with the fighting
 * moves, and a before-and-after table for one piece of gear. Compare picks the slot and tab and
 * asks Growth to open the sheet. GrowthEquipment then builds a Comparison for that tab, whose hero
 * is a copy of the session's with the improvement applied, and hands both heroes to GrowthTable.
 * The slot and tab are kept here between drawings, so a redraw shows the same choice.
 */
#include "features/growth/cultivation/StatSheets.h"

#include <fmt/core.h>

#include "features/growth/cultivation/Growth.h"
#include "features/growth/cultivation/GrowthDrawing.h"
#include "rules/Battle.h"
#include "rules/Cultivation.h"
#include "rules/Growth.h"
#include "rules/Options.h"
#include "ui/Choose.h"

namespace jichuan {

void StatSheets::GrowthStats() {
    const Hero& h = *session.h;
    growth.GrowthSheet("属性详情");
    DrawPortrait();
    DrawStatGrid();
    ui.Box(85, 696, 550, 52, Pale, 3);
    ui.T(fmt::format("会心伤害 {}%    ·    {}", Rules::CritPower(h), Rules::SetText(h)), 85, 696, 550, 52, 23, Gold);
    DrawMoves();
    ui.B("切换神通", 86, 951, 261, 76, cultivation.TabLink(CultivationTab::Spells), Green);
    ui.B("培养伙伴", 371, 951, 261, 76, Link("pet"), Green);
}

void StatSheets::DrawPortrait() {
    const Hero& h = *session.h;
    ui.Season(session.Chapter(), 82, 312, 170, 163, true);
    ui.Actor(Figure::Ali, 172, 469, 166);
    ui.T(h.name, 271, 303, 358, 56, 35, Ink, Left);
    ui.T(Rules::Rank(h) + "   ·   " + Rules::Paths[h.path], 271, 365, 361, 48, 27, Green, Left);
    ui.T(Rules::Traits[h.path], 271, 418, 361, 49, 23, Gold, Left);
}

void StatSheets::DrawStatGrid() {
    const auto values = GrowthValues(*session.h);
    for (int stat = 0; stat < Stat::Count; ++stat) {
        const float x = stat % 2 == 0 ? 83 : 365;
        const float y = 492 + 66 * (stat / 2);
        ui.Box(x + 5, y + 55, 262, 1.5f, Rule, 0);
        ui.T(GrowthLabels[stat], x + 17, y, 90, 57, 27, Ink, Left, true);
        ui.T(GrowthValue(values[stat], stat), x + 94, y, 158, 57, 27, stat == Stat::Power ? Red : Green, Right);
    }
}

void StatSheets::DrawMoves() {
    // Works on a copy: setting the flag on the session's own hero would stop the refresh in
    // GrowthTick and keep the overlay from being drawn.
    Hero fighter = *session.h;
    fighter.fighting = true;  // the rules list moves only in a fight
    const std::vector<Choice> moves = Rules::Options(fighter, "fight", session.Now());
    const std::array<int, 3> icons{BurstArt(fighter).icon, StanceArt(fighter).icon, Art::Breath};
    for (int row = 0; row < std::ssize(icons); ++row) {
        // The moves from Burst onward must come in the same order as the icons. If the list is too
        // short, at throws.
        const Choice& move = moves.at(Move::Burst + row);
        const float y = 754 + 57 * row;
        ui.Icon(icons[row], 91, y, 50);
        ui.T(move.title, 151, y, 120, 50, 27, Ink, Left, true);
        ui.T(move.detail, 270, y, 352, 50, 23, Green, Right);
    }
}

// --- The gear comparison ---

void StatSheets::Compare(int slot) {
    const Hero& h = *session.h;
    growthSlot = slot;
    // An affix waiting for a decision comes first. Otherwise a piece with forging still to do
    // opens on forging, and one that is done opens on quality. Slot and tab are set before
    // OpenGrowth, because that redraws at once.
    growthCompare = h.candidates[slot] != 0 ? Tab::Affix : Rules::Forged(h, slot) ? Tab::Quality : Tab::Forge;
    growth.OpenGrowth(GrowthPanel::Equipment);
}

void StatSheets::GrowthEquipment() {
    // The new affix may have been settled on another device.
    if (growthCompare == Tab::Affix && session.h->candidates[growthSlot] == 0) growthCompare = Tab::Forge;
    const bool forging = growthCompare == Tab::Forge;
    const Comparison shown = forging                         ? CompareForge()
                             : growthCompare == Tab::Quality ? CompareQuality()
                                                             : CompareAffix();
    growth.GrowthSheet("行装对比");
    DrawPiece();
    DrawTabs();
    GrowthTable(ui, *session.h, shown.after, 500, shown.heading, true, "当前");
    ui.T(shown.detail, 83, 837, 554, 47, 25, Ink);
    // The colour hangs on the first character of the text: a status that starts with 缺 is red, so
    // rewording a message can change its colour.
    ui.T(shown.status, 83, 884, 554, 49, 23, shown.status.starts_with("缺") ? Red : Green);

    const auto temper = [this] { cultivation.ShowTempering(growthSlot); };
    // Red marks the button that fits the open tab: gear for forging, tempering for the other two.
    ui.B("去强化", 86, 951, 261, 76, Link("gear"), forging ? Red : Green);
    ui.B("淬炼与洗练", 371, 951, 261, 76, temper, forging ? Green : Red);
}

void StatSheets::DrawPiece() {
    const Hero& h = *session.h;
    ui.Box(87, 303, 103, 103, Pale, 5);
    ui.Icon(Art::Bell + growthSlot, 90, 306, 97);
    if (h.candidates[growthSlot] != 0) GrowthSeal(ui, "新", 156, 374);
    ui.T(Rules::Gear[growthSlot] + "  ·  " + GearGrade(h, growthSlot), 198, 293, 438, 45, 30, Ink, Left);
    ui.T("品质加成   " + QualityBonus(h, growthSlot), 198, 338, 438, 34, 22, Gold, Left);
    ui.T("现用词条   " + Rules::AffixName(h.affixes[growthSlot]), 198, 373, 438, 35, 22, Green, Left);
}

void StatSheets::DrawTabs() {
    constexpr std::array kNames{"强化", "淬炼", "新词条"};
    // The affix tab is last in both the names and the enum, so it can be left off. Two tabs are
    // 272 wide, three are 178.
    const int count = session.h->candidates[growthSlot] != 0 ? 3 : 2;
    const float pitch = 564.f / count;
    for (int i = 0; i < count; ++i) {
        const auto tab = static_cast<Tab>(i);
        const Action choose = Choose(shell, growthCompare, tab);
        ui.B(kNames[i], 83 + pitch * i, 420, pitch - 10, 58, choose, tab == growthCompare ? Red : Green, 25);
    }
}

StatSheets::Comparison StatSheets::Topped(std::string detail) const {
    // The compared hero is unchanged, so each row of the table reads 持平. The heading is only a
    // view, so it has to be text that outlives the Comparison, such as a literal.
    return {*session.h, "已圆满", std::move(detail), Rules::SetText(*session.h)};
}

StatSheets::Comparison StatSheets::CompareForge() const {
    const Hero& h = *session.h;
    // Relies on the gear page listing one option per slot first, in slot order.
    const std::string detail = Rules::Options(h, "gear", session.Now())[growthSlot].detail;
    if (Rules::Forged(h, growthSlot)) return Topped(detail);

    Comparison forge{h, "强化后", detail, Rules::ForgeGap(h, growthSlot)};
    ++forge.after.gear[growthSlot];
    return forge;
}

StatSheets::Comparison StatSheets::CompareQuality() const {
    const Hero& h = *session.h;
    const Choice refine = Rules::TemperOptions(h, growthSlot).front();
    const std::string detail = refine.title + "  ·  " + refine.detail;
    const int grade = h.grades[growthSlot];
    if (grade == Rules::MaxGrade) return Topped(detail);

    // Gear must stand above the grade before refining: gear 2 at grade 2 asks for level 3, while
    // with gear 3 the text comes from RefineGap.
    const std::string status =
        h.gear[growthSlot] > grade ? Rules::RefineGap(h, growthSlot) : fmt::format("强化至 {} 阶后可淬炼", grade + 1);
    Comparison quality{h, "淬炼后", detail, status};
    ++quality.after.grades[growthSlot];
    return quality;
}

StatSheets::Comparison StatSheets::CompareAffix() const {
    // Expects a candidate: GrowthEquipment has already moved to the forge tab if there is none.
    const int candidate = session.h->candidates[growthSlot];
    Comparison affix{*session.h, "替换后", "候选   " + Rules::AffixName(candidate), "前往洗练，选择保留或替换"};
    affix.after.affixes[growthSlot] = candidate;
    return affix;
}

}  // namespace jichuan
