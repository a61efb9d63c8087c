// The puzzle panel. A rebuild would end the stroke under way, so drawing only ever retraces it.
#include <fmt/core.h>

#include "features/calendar/lights/LightArt.h"
#include "features/calendar/lights/LightSurface.h"
#include "features/calendar/lights/Lights.h"
#include "rules/Lights.h"

namespace jichuan {
namespace {

constexpr char kHowToPlay[] =
    "从灯笼起笔，上下左右拖动，也可一格格点。相同数字连在一起，所有格子都要走到，线不能交叉。"
    "点旧线可退回，点灯可重画这一路。";

// The order of the cases matters: once the solved board is ruled out, having all pairs joined can
// only mean that cells are still empty, and Done may be asked only after Active is known to be a
// pair.
std::string GuideLine(const LightSketch& sketch) {
    if (sketch.Solved()) return "灯路铺好了，点下方朱印确认";
    if (sketch.Count() == sketch.Pairs()) return "还有空格，点灯重画或点旧线退回";
    if (sketch.Active() == LightSketch::kNone) return "从灯笼起笔，上下左右连同号，铺满所有格";
    if (sketch.Done(sketch.Active())) return "已连上，接着画下一对灯";
    return fmt::format("正在连 {} 号灯，可拖动或逐格点选", sketch.Active() + 1);
}

// Lanterns count as covered from the start: an untouched board of 36 cells with 5 pairs lacks 26
// cells and 5 pairs.
std::string StillMissing(const LightSketch& sketch) {
    return fmt::format("还差 {} 格  ·  {} 对", sketch.Cells() - sketch.TotalCells(), sketch.Pairs() - sketch.Count());
}

}  // namespace

void Lights::LightPuzzle() {
    // The callbacks below keep their own share of this sketch, so it stays alive for them even
    // after lightSketch is reset or replaced.
    const std::shared_ptr<LightSketch> sketch = lightSketch;
    sketch->End();

    LampScene(ui, litArea, kSceneTop, 164);
    ui.Box(0, kSceneTop, 720, 164, Dark.WithAlpha(0.45f), 0);
    const std::string heading = Rules::LightDistricts[litArea] + "   " + Rules::LightNames[litNode];
    ui.Stroke(ui.T(heading, 24, 128, 672, 70, 44, Cream, Mid, true), Dark);
    ui.Stroke(ui.T(LightErrands[litNode], 24, 200, 672, 44, 26, Cream), Dark);
    lampProgress = ui.T("", 16, 271, 688, 44, 24, Green);

    grid.Build(ui, *sketch);
    auto& surface = ui.Layer().Add<LightSurface>("灯路", LightGrid::kArea, sketch->Map().size);
    surface.visit = [this, sketch](int cell, bool down) {
        // A surface left from an earlier panel must not draw on the sketch that has taken its
        // place.
        if (sketch == lightSketch) VisitCell(cell, down);
    };
    surface.finished = [this, sketch] {
        // The stroke ends on the surface's own sketch in any case, but the draft is saved only if
        // that sketch is still the current one, because SaveLightDraft writes lightSketch under
        // the current lane.
        sketch->End();
        if (sketch == lightSketch) SaveLightDraft();
    };

    lampGuide = ui.T("", 24, 978, 672, 48, 25, Gold);
    Hinting() ? DrawHintButtons() : DrawPuzzleButtons();
    // Comes last because it fills in the texts created empty above, and the stamp's caption as
    // well.
    TraceLight();
}

void Lights::DrawPuzzleButtons() {
    const Action undo = [this] { UndoStroke(); };
    const Action clear = [this] { ClearStrokes(); };
    const Action hint = [this] { OpenHint(); };
    const Action explain = [this] { shell.Ask("怎样连灯？", kHowToPlay, "试试看", Art::Lantern, [] {}); };
    const Action confirm = [this] { ConfirmLight(); };
    ui.B("撤一笔", 40, 1034, 200, 88, undo, Green);
    ui.B("重画", 260, 1034, 200, 88, clear, Green);
    ui.B("看提示", 480, 1034, 200, 88, hint, Green);
    ui.B("看玩法", 40, 1138, 200, 88, explain, Green);
    // A stamp is cut to its first caption, so it starts with the longest.
    ui.Ribbon(StillMissing(*lightSketch), 260, 1130, 432, 104, confirm, 36, &lampAction);
}

void Lights::DrawHintButtons() {
    // Makes a button action with the step bound by value, as `step` is gone by the time the button
    // is pressed.
    const auto turn = [this](int step) -> Action { return [this, step] { TurnHint(step); }; };
    ui.B("上一条", 30, 1034, 180, 96, turn(-1), Green);
    ui.B("下一条", 220, 1034, 180, 96, turn(1), Green);
    ui.B("收起提示", 410, 1034, 282, 96, [this] { CloseHint(); });
    ui.T("提示只演示一种走法，不会改动你的笔迹", 24, 1152, 672, 48, 24, Gold);
}

// Brings the board and its captions up to date without rebuilding the panel. With a hint open it
// returns early, since the stamp belongs to the puzzle buttons.
void Lights::TraceLight() {
    if (!lampGuide) return;
    const LightSketch& sketch = *lightSketch;
    grid.Trace(sketch, litHint);
    if (Hinting()) {
        lampProgress->SetText(fmt::format("提示   ·   第 {} 对灯", litHint + 1));
        lampGuide->SetText("看清走向后，收起提示自己画一遍");
        return;
    }

    const std::string lane = litPractice ? "重游 · 不重复得灯芯" : fmt::format("第 {} 路", litNode + 1);
    lampProgress->SetText(fmt::format("{}      已连 {} / {} 对      铺路 {} / {} 格", lane, sketch.Count(),
                                      sketch.Pairs(), sketch.TotalCells(), sketch.Cells()));
    lampGuide->SetText(GuideLine(sketch));
    if (lampAction)
        lampAction->SetText(!sketch.Solved() ? StillMissing(sketch) : litPractice ? "再读灯下信" : "点亮灯路");
}

void Lights::VisitCell(int cell, bool down) {
    // Input is ignored while a request is running or its outcome is unknown, and while a prompt or
    // a hint is open, so the drawing can't change under them.
    if (session.busy || litUncertain || shell.PromptOpen() || Hinting()) return;
    LightSketch& sketch = *lightSketch;
    const int before = sketch.Count();
    if (down ? sketch.Begin(cell) : sketch.Drag(cell)) {
        // The count grows only when this step joins a pair, so extending or cutting a line stays
        // silent.
        if (sketch.Count() > before) sound.Tone(Sound::kChime);
        TraceLight();
    } else if (down && lampGuide) {
        // Only a refused press earns advice. A drag crosses forbidden cells all the time, and the
        // text would flicker.
        lampGuide->SetText(sketch.Active() == LightSketch::kNone ? "请从带数字的灯笼起笔"
                                                                 : "只能走相邻空格，点别的灯可换线");
    }
}

void Lights::UndoStroke() {
    if (!lightSketch->Undo()) return shell.Tell("还没有可以撤回的笔画");
    SaveLightDraft();
    TraceLight();
}

void Lights::ClearStrokes() {
    lightSketch->Reset();
    SaveLightDraft();
    TraceLight();
}

// Starts at the first pair that is not joined yet.
void Lights::OpenHint() {
    int pair = 0;
    while (pair < lightSketch->Pairs() && lightSketch->Done(pair)) ++pair;
    // If all pairs are joined the search stops at Pairs(), which wraps to the first: 5 % 5 is 0.
    litHint = pair % lightSketch->Pairs();
    shell.Draw();
}

void Lights::TurnHint(int step) {
    // Adding Pairs() keeps the remainder from going negative: with 5 pairs, stepping back from 0
    // gives (0 + 5 - 1) % 5 = 4. The buttons stay the same, so a retrace is enough.
    litHint = (litHint + lightSketch->Pairs() + step) % lightSketch->Pairs();
    TraceLight();
}

void Lights::CloseHint() {
    litHint = LightSketch::kNone;
    // A full redraw, because the hint buttons have to give way to the puzzle buttons.
    shell.Draw();
}

void Lights::ConfirmLight() {
    if (!lightSketch->Solved()) return shell.Tell("连好相同数字，还要铺满每一格");
    // A lane replayed for practice goes straight to its letter and sends no request.
    if (litPractice) return ShowLetter(litNode);
    SendLight("solve", litNode, 0, lightSketch->Encode());
}

}  // namespace jichuan
