/*
 * Lets a new player turn through the five paths by swipe, arrow or mark before registering.
 * SelectPath builds the nodes once and keeps handles to them; each later choice goes through
 * ShowPath, which stores it in choice.path and updates those nodes in place. ScrollTick then
 * places the figure on each update, from the current drag and the time since the last change.
 */
#include "station/PathChooser.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "paint/InkBreeze.h"
#include "rules/Tables.h"
#include "station/StationChoice.h"
#include "ui/Swipes.h"

namespace jichuan {
namespace {

// Indexed by path, like kNotes, Rules::Paths and Rules::Traits, so all four must keep the same
// order.
constexpr std::array Stances{"wind", "stone", "fire", "water", "wood"};
constexpr std::array kNotes{6, 2, 5, 4, 7};

constexpr float kSwipe = 48;
constexpr float kSlideSeconds = 0.41f;
constexpr float kSlideDistance = 192;

}  // namespace

void PathChooser::SelectPath() {
    ui.QuietLink("返回", 21, 25, 130, 94, Back(), 29);
    ui.T("择一门心法", 167, 28, 386, 90, 53, Ink, Mid, true);
    ui.T("一经选定，全程生效", 164, 119, 392, 49, 25, Gold);
    DrawStage();

    school = ui.T("", 110, 660, 500, 82, 59, Ink, Mid, true);
    merit = ui.T("", 35, 739, 650, 59, 31, Ink);
    ui.T("左右滑动换心法   ·   点阿栗看招式", 55, 798, 610, 40, 23, Gold);
    for (int index = 0; index < kPaths; ++index) DrawMark(index);

    const std::string station = choice.customStation ? "自选驿站" : WorldName(choice.ChosenWorld());
    ui.T(station + "    ·    " + Trim(choice.loginName), 46, 991, 628, 85, 30, Ink);
    const Action connect = [this] { courier.Connect(); };
    ui.Ribbon("注册并启程", 120, 1100, 480, 102, connect, 45);
    ui.T("确认后在选定驿站创建角色", 48, 1210, 624, 48, 23, Gold);
    // Comes last because it writes to the nodes created above, including the two empty labels. A
    // move of 0 and play false make the first path appear without a slide or a tone.
    ShowPath(choice.path, 0, false);
}

void PathChooser::DrawStage() {
    pose = ui.R("阿栗", 0, 0, 720, 1280);
    pose->update = [this](float) { ScrollTick(); };
    {
        Kit::Inside inside(ui, *pose);
        figure = ui.Raw(nullptr, 121, 191, 478, 478);
    }
    motion = ui.InkLayer(choice.path);

    // The figure follows the finger at 46 percent, up to 120 units: a drag of 100 moves it 46, one
    // of 300 stops at 120. With stillFight set it doesn't move.
    const auto preview = [this](float dx) { drag = session.stillFight ? 0 : std::clamp(0.46f * dx, -120.f, 120.f); };
    InkSwipe(ui.Blocker(0, 170, 720, 630), preview, [this](float dx) { Release(dx); });
    DrawArrow("〈", 5, -1);
    DrawArrow("〉", 620, +1);
}

// The rim keeps it from being lost among the hills behind.
void PathChooser::DrawArrow(std::string_view glyph, float x, int move) {
    const Action step = [this, move] { Step(move); };
    Label& arrow = ui.T(glyph, x, 352, 95, 151, 47, Ink);
    ui.Stroke(arrow, Cream, 4);
    ui.TapArea(x, 352, 95, 151, step, &arrow);
}

void PathChooser::DrawMark(int index) {
    const float x = 47 + 126 * index;
    styleMarks[index] = ui.Box(x + 16, 845, 90, 3, Rule, 0);
    ui.Raw(ui.Paint("glyph"), x + 15, 851, 92, 85, {0.2f * index + 0.003f, 0.24f, 0.194f, 0.56f})
        .SetColor({0.980f, 0.953f, 0.910f});
    styles[index] = ui.T(Rules::Paths[index], x + 2, 930, 118, 46, 30, Ink, Mid, true);
    // The clamp keeps the direction and drops the distance: going from path 4 to mark 1 gives -1.
    // A tap on the current mark gives 0, which replays it without a slide.
    const auto pick = [this, index] { ShowPath(index, std::clamp(index - choice.path, -1, 1), true); };
    ui.TapArea(x, 840, 122, 143, pick, styles[index].Get());
}

void PathChooser::ShowPath(int index, int move, bool play) {
    // Adding kPaths first keeps the remainder from being negative: a step back from path 0 gives
    // (-1 + 5) % 5 = 4, and a step on from 4 gives 0.
    const int path = choice.path = (index + kPaths) % kPaths;
    direction = move;
    drag = 0;
    changedAt = Time();
    // Puts the figure at the start of its slide at once; it needs the direction, drag and time set
    // just above.
    ScrollTick();

    figure->SetTexture(ui.Paint(Stances[path]));
    motion->mode = path;
    // Restarts the ink even if the path is the same, which is what makes a replay visible.
    motion->time = 0;
    motion->Refill();
    school->SetText(Rules::Paths[path]);
    merit->SetText(Rules::Traits[path]);
    for (int k = 0; k < kPaths; ++k) {
        styleMarks[k]->SetColor(k == path ? Red : Rule);
        styles[k]->SetColor(k == path ? Red : Ink);
        styles[k]->SetFontSize(k == path ? 37 : 30);
    }
    if (play) sound.Tone(kNotes[path]);
}

void PathChooser::Step(int move) {
    ShowPath(choice.path + move, move, true);
}

// A short swipe, or a tap on the figure, replays the current path.
void PathChooser::Release(float dx) {
    // A swipe to the left moves on: -60 gives +1, 60 gives -1, and 30 is below the threshold of 48
    // and gives 0.
    if (!session.busy) Step(std::abs(dx) < kSwipe ? 0 : dx < 0 ? +1 : -1);
}

void PathChooser::ScrollTick() {
    // Falls from 1 to 0 over the slide and then stays there. Cubing it makes the figure start fast
    // and settle gently: halfway through, 0.125 of 192 leaves 24 units to go.
    const float left = std::max(0.f, 1 - static_cast<float>(Time() - changedAt) / kSlideSeconds);
    const float eased = session.stillFight ? 0 : left * left * left;
    pose->SetPosition({drag + eased * direction * kSlideDistance, 0});
}

}  // namespace jichuan
