// The paper practice: the next fight under each tactic, before the plan and after it.
#include <fmt/core.h>

#include "base/Text.h"
#include "features/journey/fight/FightPage.h"
#include "features/journey/hearth/Hearth.h"
#include "features/journey/trips/Travel.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

constexpr int kAfter = kTactics;  // from a tactic's slot before the plan to its slot after
constexpr size_t kOpeningMoves = 5;

// Names at most the first five moves and adds "…" only when more follow: seven moves give five
// names and the mark, five give no mark. Strike has a fixed word here, while the other names
// depend on the hero.
std::string Opening(const Hero& h, const std::vector<int>& moves) {
    std::vector<std::string> names;
    for (size_t i = 0; i < std::min(moves.size(), kOpeningMoves); ++i) {
        names.push_back(moves[i] == Move::Strike ? "摇铃" : MoveName(h, moves[i]));
    }
    return Join(names, "、") + (moves.size() > kOpeningMoves ? "…" : "");
}

}  // namespace

// Works in whole tenths, with half a divisor added before dividing. With 20 samples, say, a sum of
// 47 gives (470 + 10) / 20 = 24, shown as 2.4 for 2.35. The sum must not be negative, or the
// remainder would print a minus sign of its own.
std::string SampleAverage(int sum) {
    const int tenths = (10 * sum + Rehearsal::Samples / 2) / Rehearsal::Samples;
    return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

void Hearth::PracticePage() {
    // PeekPractice has filled the book before this view opens, so failing here means the rehearsal
    // was blocked, and DrawNoPractice can read the reason from it.
    if (!Practised()) return DrawNoPractice();

    ui.T(TravelTitle(practiceBook->mode, practiceBook->index), 32, 309, 465, 69, 38, Ink, Left, true);
    ui.T(fmt::format("各试 {} 场", Rehearsal::Samples), 495, 312, 185, 63, 25, Green, Right);
    ui.T("固定样本  ·  不扣材料，不计战绩，实际出战结果会有变化", 29, 375, 662, 50, 22, Gold);
    for (int tactic = 0; tactic < kTactics; ++tactic) DrawDrillCard(tactic);
    DrawComparison();
    DrawExample();
    DrawPracticeFoot();
}

void Hearth::DrawNoPractice() {
    const Action next = [this] { HearthNext(); };
    ui.Icon(RouteIcon[PrepareMode()], 279, 478, 162);
    ui.T(practiceBook->blocked, 48, 665, 624, 96, 32, Ink);
    ui.T("整备仍可继续，也可以换个方向试试。", 36, 779, 648, 65, 24, Gold);
    // Back returns to the plan, whereas the button beside it runs HearthNext under the name
    // DetourLabel gives its destination.
    ui.B("调整整备", 38, 1139, 286, 102, Back(), Green, 32);
    ui.B(DetourLabel(), 340, 1139, 343, 102, next, Red, 32);
}

// Choosing a card only changes which slots are read. The book already holds results for every
// tactic, so nothing is rehearsed again.
void Hearth::DrawDrillCard(int tactic) {
    const auto& wins = practiceBook->wins;
    const bool marked = tactic == prepDrill;
    const float x = 28 + 224 * tactic;
    ui.Tap(ui.Box(x, 437, 215, 146, marked ? Green : Pale, 5), Choose(shell, prepDrill, tactic));
    ui.T(tacticNames[tactic], x, 443, 215, 50, 31, marked ? Cream : Ink, Mid, true);
    ui.T(fmt::format("胜 {} → {}", wins[tactic], wins[kAfter + tactic]), x, 493, 215, 43, 27, marked ? Yellow : Teal);
    ui.T(tacticNotes[tactic], x, 535, 215, 40, 21, marked ? Cream : Gold);
}

void Hearth::DrawComparison() {
    const Rehearsal& book = *practiceBook;
    ui.Sheet(22, 610, 676, 432);
    ui.T(fmt::format("{}对照", tacticNames[prepDrill]), 52, 624, 278, 57, 32, Ink, Left, true);
    ui.T("现在", 328, 629, 143, 49, 25, Gold);
    ui.T("整备后", 492, 629, 167, 49, 25, Green);

    // Each row reads two slots of the same totals: the marked tactic before the plan, and the same
    // tactic kAfter places on. `show` is a plain function pointer, so lambdas passed to it cannot
    // capture anything.
    const auto row = [this](int index, const char* label, const auto& sums, std::string (*show)(int)) {
        const float y = 688 + 53 * index;
        if (index % 2 == 0) ui.Box(43, y, 634, 53, Pale, 2);
        ui.T(label, 56, y, 255, 53, 25, Ink, Left);
        ui.T(show(sums[prepDrill]), 310, y, 175, 53, 26, Gold);
        ui.T(show(sums[kAfter + prepDrill]), 493, y, 166, 53, 26, Green);
    };
    row(0, "取胜场次", book.wins, [](int wins) { return fmt::format("{} / {}", wins, Rehearsal::Samples); });
    row(1, "平均回合", book.rounds, SampleAverage);
    // Health is summed as percentages, so the average only needs its sign added.
    row(2, "平均余血", book.health, [](int sum) { return SampleAverage(sum) + "%"; });
    // Stars are compared only for a Beyond fight; this fourth row ends at 900, right where the
    // example begins.
    if (book.mode == JourneyMode::Beyond) row(3, "平均摘星", book.stars, SampleAverage);
}

void Hearth::DrawExample() {
    // Shows the marked tactic's example from the slots after the plan, so its moves change when
    // another card is tapped.
    const JourneyLeg& first = practiceBook->examples[kAfter + prepDrill];
    ui.T(fmt::format("整备后首场  ·  {}  ·  {} 回合", first.won ? "胜" : "败", first.round), 53, 899, 614, 55, 26, Ink,
         Left, true);
    ui.T(Opening(*session.h, first.moves), 55, 951, 612, 61, 24, Gold, Left);
}

void Hearth::DrawPracticeFoot() {
    const bool hasSteps = !prep->steps.empty();
    // Judged by wins alone and only for the marked tactic: 12 before and 11 after counts as worse,
    // even if rounds or health improve.
    const bool worse = practiceBook->wins[kAfter + prepDrill] < practiceBook->wins[prepDrill];
    std::string verdict = "没有可提升的项目，可带上这套战术连行。";
    if (hasSteps) verdict = fmt::format("本趟带上「{}」 · 出发前可改，不覆盖行装谱。", tacticNames[prepDrill]);
    // Comes last so that the warning replaces either of the lines above.
    if (worse) verdict = "这组样本整备后胜场减少，可换战术或按现状连行。";
    ui.T(verdict, 25, 1051, 670, 62, 23, worse ? Red : Gold);

    const Action next = [this] { HearthNext(); };
    // Leaves without sending the plan, so no materials are spent; HearthNext still takes the
    // marked tactic along.
    ui.B("现状连行", 26, 1146, 239, 92, next, Green, 32);
    if (hasSteps) {
        ui.Ribbon("核对用料", 279, 1136, 418, 111, Choose(shell, prepView, HearthView::Review), 38);
    } else {
        ui.B("看清单", 280, 1144, 410, 96, Back(), Red, 33);
    }
}

}  // namespace jichuan
