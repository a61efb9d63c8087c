/*
 * Turns a hero into the labelled numbers, gear texts and small ornaments that the growth screens
 * share. GrowthValues collects the six stats in one array, GrowthValue gives a number its unit,
 * and GrowthTable runs both over two heroes to show what a change would bring. The functions work
 * from their arguments and keep no state, so a hypothetical hero can be shown as easily as the
 * real one.
 */
#include "features/growth/cultivation/GrowthDrawing.h"

#include <fmt/core.h>

#include "rules/Growth.h"

namespace jichuan {
namespace {

// The stat that the quality of each piece raises, and by how many percent a grade.
constexpr std::array EquipmentStats{"攻势", "气血", "会心"};
constexpr std::array EquipmentStep{2, 3, 1};

constexpr float kRowHeight = 47;

void DrawStatRow(Kit& ui, int stat, int before, int after, float y) {
    const int change = after - before;
    ui.T(GrowthLabels[stat], 103, y, 100, kRowHeight, 24, stat == Stat::Power ? Red : Ink, Left);
    ui.T(GrowthValue(before, stat), 204, y, 121, kRowHeight, 24, Gold, Right);
    ui.T(GrowthValue(after, stat), 331, y, 146, kRowHeight, 25, Ink, Right);
    if (change == 0) {
        ui.T("持平", 488, y, 127, kRowHeight, 23, Gold, Right);
    } else {
        // A negative change brings its own minus sign, so only a gain needs a sign added: critical
        // chance from 12 to 15 reads +3%, from 15 to 12 reads -3%.
        ui.T((change > 0 ? "+" : "") + GrowthValue(change, stat), 488, y, 127, kRowHeight, 23, change > 0 ? Green : Red,
             Right);
    }
}

}  // namespace

std::array<int, Stat::Count> GrowthValues(const Hero& h) {
    // The order must match the Stat enum, which callers use as the index.
    return {Rules::Power(h), Rules::Life(h), Rules::Attack(h), Rules::Defense(h), Rules::Crit(h), Rules::Rate(h)};
}

std::string GrowthValue(int value, int stat) {
    const bool percent = stat == Stat::Defense || stat == Stat::Crit;
    return fmt::format("{}{}", value, percent ? "%" : stat == Stat::Rate ? "/分" : "");
}

std::string GearGrade(const Hero& h, int slot) {
    return fmt::format("{}品 {}阶", Rules::Quality[h.grades[slot]], h.gear[slot]);
}

std::string QualityBonus(const Hero& h, int slot) {
    // Slot 1 at grade 2 gives 2 * 3, so +6%; grade 0 gives +0%.
    return fmt::format("{} +{}%", EquipmentStats[slot], h.grades[slot] * EquipmentStep[slot]);
}

const Rules::Art& BurstArt(const Hero& h) {
    return Rules::Spells[h.burst];
}

const Rules::Art& StanceArt(const Hero& h) {
    return Rules::Spells[kFirstStance + h.stance];
}

Picture& GrowthPlate(Kit& ui, float x, float y, float w, float h, Color fill) {
    Picture& plate = ui.Paper(x, y, w, h, fill, 4);
    ui.Box(x + 6, y + h - 2, w - 12, 1.5f, Rule, 0);
    return plate;
}

Picture& GrowthDiamond(Kit& ui, float x, float y, float size, Color color) {
    Picture& square = ui.Box(x - size / 2, y - size / 2, size, size, color, 0);
    // Both the turn and later moves go by the pivot, so it is set to the middle first. The size is
    // the side of the square: 14 becomes a diamond about 20 across.
    square.SetPivot({0.5f, 0.5f});
    square.SetRotation(45);
    return square;
}

void GrowthSeal(Kit& ui, std::string_view label, float x, float y) {
    ui.Box(x, y, 30, 32, Red, 3);
    ui.Box(x + 2, y + 2, 26, 28, Cream, 2);
    ui.Box(x + 3, y + 3, 24, 26, Red, 2);
    ui.T(label, x + 1, y, 28, 32, 21, Cream, Mid, true);
}

void GrowthTable(Kit& ui, const Hero& before, const Hero& after, float y, std::string_view heading, bool full,
                 std::string_view baseline) {
    ui.Box(83, y, 554, 45, Pale, 2);
    ui.T("属性", 103, y, 109, 45, 23, Ink, Left);
    ui.T(baseline, 208, y, 117, 45, 23, Gold, Right);
    ui.T(heading, 334, y, 143, 45, 23, Ink, Right);
    ui.T("变化", 490, y, 125, 45, 23, Ink, Right);

    const auto from = GrowthValues(before);
    const auto to = GrowthValues(after);
    // Counts the rows drawn, not the stats, so skipping two leaves no gap and keeps the stripes
    // alternating. With all six, a table at y 500 closes at 826.
    int rows = 0;
    for (int stat = 0; stat < Stat::Count; ++stat) {
        if (!full && (stat == Stat::Defense || stat == Stat::Crit)) continue;
        const float top = y + 45 + kRowHeight * rows;
        if (rows % 2 == 0) ui.Box(83, top, 554, kRowHeight, {0.983f, 0.962f, 0.922f, 0.62f}, 0);
        DrawStatRow(ui, stat, from[stat], to[stat], top);
        ++rows;
    }
    ui.Box(83, y + 44 + kRowHeight * rows, 554, 1.5f, Rule, 0);
}

}  // namespace jichuan
