/*
 * Draws the cover from top to bottom: name, seal, ink layer, switches and the ways in. Title works
 * out one lift from the window's margin and passes it to everything in the upper part, while the
 * lower buttons take their own shift. The update tag's label is kept, so its text can change
 * without a redraw.
 */
#include "station/TitlePage.h"

#include <algorithm>

#include "paint/InkBreeze.h"
#include "station/NetworkCheck.h"

namespace jichuan {
namespace {

struct Glyph {
    const char* text;
    float x;
    float y;
    int size;
};

// clang-format off
constexpr Glyph kName[] = {
    {"霁", 268,  26, 109},
    {"川", 251, 128, 131},
    {"拾", 268, 220, 115},
    {"遗", 249, 322, 124},
    {"卷", 268, 420, 113},
};
// clang-format on

}  // namespace

// In a tall window the name moves up and the buttons move down.
void TitlePage::Title() {
    // A margin of 100 lifts by 51; the cap of 88 is reached at a margin of about 173.
    const float lift = std::min(0.51f * ui.Margin(), 88.f);
    DrawName(lift);
    DrawSeal(lift);

    InkBreeze& breeze = ui.InkLayer(InkBreeze::kCover);
    breeze.sound = sound.On();
    // The same lift as for the tap area in DrawSwitches, or the drawn button and the place that
    // reacts would part.
    breeze.lift = lift;
    breeze.extent = ui.BgExtent();
    breeze.Refill();

    DrawSwitches(lift);
    DrawWaysIn();
}

void TitlePage::RefreshUpdateTag() {
    // The handle reads as absent once its label is gone, so a call from another page does nothing.
    if (updateLabel) updateLabel->SetText(hooks.editions.updateTag());
}

void TitlePage::DrawName(float lift) {
    for (const Glyph& glyph : kName) ui.T(glyph.text, glyph.x, glyph.y - lift, 176, 170, glyph.size, Ink, Mid, true);
}

void TitlePage::DrawSeal(float lift) {
    Node& seal = ui.R("开灶印", 426, 460 - lift, 42, 81);
    seal.SetRotation(-5);
    // The pieces below are placed relative to the seal's node, so they tilt with it as one.
    Kit::Inside inside(ui, seal);
    ui.Box(0, 0, 42, 81, Red, 5);
    ui.Box(3, 3, 36, 75, Cream, 4);
    ui.Box(4.6f, 4.6f, 32.8f, 71.8f, Red, 3);
    ui.T("开", 4, 7, 34, 34, 29, Cream, Mid, true);
    ui.T("灶", 4, 39, 34, 34, 29, Cream, Mid, true);
}

void TitlePage::DrawSwitches(float lift) {
    // The breeze draws this button's face.
    ui.TapArea(604, 39 - lift, 96, 96, [this] {
        sound.SoundSwitch();
        shell.Draw();
    });

    Label& caption = ui.T("更新", 596, 150 - lift, 108, 55, 31, Ink, Mid, true);
    ui.Stroke(caption, Cream);
    // Kept for RefreshUpdateTag.
    updateLabel = ui.T(hooks.editions.updateTag(), 593, 201 - lift, 114, 52, 22, Red);
    ui.Stroke(*updateLabel, Cream);
    const Action open = [this] { networkCheck.OpenUpdates(false); };
    ui.TapArea(592, 148 - lift, 116, 121, open, &caption);
}

void TitlePage::DrawWaysIn() {
    // The whole group hangs from one shifted node, so the positions below stay fixed. A margin of
    // 100 moves it down by 76, and the shift stops at 138.
    Kit::Inside inside(ui, ui.R("行旅", 0, std::min(0.76f * ui.Margin(), 138.f), 720, 1280));
    ui.Ribbon("进入驿站", 120, 941, 480, 102, Link("login"), 60);
    ui.Box(91, 1097, 49, 2, Green, 0);
    ui.Diamond(360, 1098, 10, Green);
    ui.Box(580, 1097, 49, 2, Green, 0);
    ui.WordTap("注册账号", 145, 1056, 197, 88, 38, Link("register"));
    ui.WordTap("故事缘起", 378, 1056, 197, 88, 38, hooks.openOrigin);
    ui.T("需联网    ·    进度随驿站账号保存", 65, 1161, 590, 60, 24, Green);
}

}  // namespace jichuan
