// The preview. The outcome is in BreakOutcome.cpp.
#include "features/growth/cultivation/Breakthrough.h"

#include <fmt/core.h>

#include "base/RaisedFlag.h"
#include "features/growth/cultivation/Growth.h"
#include "features/growth/cultivation/GrowthDrawing.h"
#include "rules/Growth.h"

namespace jichuan {

// At the top level there is nothing to break, so the tap leads to the gear page. Otherwise a
// "break" passes if it is being confirmed, the preview is open and the session allows it; in other
// cases the preview opens instead.
bool Breakthrough::PreviewBreak() {
    if (session.h->level >= Rules::MaxLevel) {
        shell.Go("gear");
        return true;
    }
    // Comes before CanBreak and before the sheet opens, so both work with the hero as this call
    // leaves it.
    session.PreviewStationClock();
    if (confirmingBreak && growth.Panel() == GrowthPanel::Preview && session.CanBreak()) {
        // The last moment before sending. The outcome later compares the hero with this copy to
        // tell an advance from a setback and to work out the pills spent.
        breakBefore = session.h;
        return false;
    }
    growth.OpenGrowth(GrowthPanel::Preview);
    return true;
}

// The flag is raised around Act, so that PreviewBreak can tell this "break" from one sent by
// another button.
void Breakthrough::ConfirmBreak() {
    const RaisedFlag confirming(confirmingBreak);
    shell.Act("break", 0);
}

void Breakthrough::DrawBreakPreview() {
    const Hero& h = *session.h;
    if (h.level >= Rules::MaxLevel) return DrawComplete();

    // A copy with just the level raised, so the table shows what the level alone brings.
    Hero after = h;
    ++after.level;
    // Must be set before the buttons are drawn, as they depend on it. RefreshBreakPreview also
    // uses it to notice that the shortage has ended.
    previewShort = h.xp < Rules::Need(h);
    growth.GrowthSheet("突破预览");
    DrawRanks(after);
    GrowthTable(ui, h, after, 427, "突破后", false, "当前");
    DrawCosts();
    DrawChance();
    DrawPreviewButtons();
    RefreshBreakPreview();
}

// The top level was reached elsewhere while the preview was open.
void Breakthrough::DrawComplete() {
    growth.GrowthSheet("境界圆满");
    ui.Icon(Art::Lantern, 240, 345, 240);
    ui.T("可在行装中温养四季灯", 99, 635, 522, 90, 34, Green);
    ui.B("前往行装", 105, 921, 510, 80, Link("gear"), Red, 31);
}

void Breakthrough::DrawRanks(const Hero& after) {
    ui.Season(session.Chapter(), 83, 311, 554, 99);
    ui.Box(83, 311, 554, 99, {0.127f, 0.198f, 0.182f, 0.69f}, 0);
    ui.T(Rules::Rank(*session.h), 89, 314, 220, 92, 34, Cream, Mid, true);
    ui.Icon(Art::Lantern, 323, 321, 74);
    ui.T(Rules::Rank(after), 404, 314, 224, 92, 36, Yellow, Mid, true);
}

void Breakthrough::DrawCosts() {
    ui.Icon(Art::Breath, 86, 669, 57);
    // Both labels start empty; RefreshBreakPreview fills them at the end of the drawing and can
    // update them later without a rebuild.
    previewXp = ui.T("", 157, 669, 294, 57, 24, Ink, Left);
    previewDeficit = ui.T("", 453, 669, 178, 57, 23, Green, Right);

    const int held = session.h->pills;
    const int pills = Rules::BreakPills(*session.h);
    ui.Icon(Art::Pill, 86, 733, 57);
    ui.T(pills > 0 ? fmt::format("破境丹   {} / {}", held, pills) : "破境丹   无需消耗", 157, 733, 300, 57, 24, Ink,
         Left);
    if (held < pills) {
        ui.T(fmt::format("还差 {} 枚", pills - held), 445, 733, 186, 57, 23, Red, Right);
    } else if (pills > 0) {
        ui.T("已备齐", 445, 733, 186, 57, 23, Green, Right);
    }
}

void Breakthrough::DrawChance() {
    const int chance = Rules::BreakChance(*session.h);
    // Below 100 the note warns about losing pills. At 100 it depends on pity: above 0 the last try
    // failed and pills are still due, otherwise just the points are spent.
    const char* note = chance < 100          ? "未成也扣丹，修为保留，下次必成"
                       : session.h->pity > 0 ? "上次未成，本次必成，仍需消耗破境丹"
                                             : "仅扣除所需修为，多余修为保留";
    ui.Box(83, 807, 554, 120, {0.967f, 0.927f, 0.852f}, 12);
    ui.T(fmt::format("突破成功率  {}%", chance), 95, 809, 530, 59, 32, chance < 100 ? Red : Green, Mid, true);
    ui.T(note, 91, 868, 538, 48, 23, Gold);
}

// While something is short, both buttons lead to where it comes from.
void Breakthrough::DrawPreviewButtons() {
    const Hero& h = *session.h;
    const bool pillsShort = h.pills < Rules::BreakPills(h);
    const auto left = [this](const char* label, Action tap) { ui.B(label, 86, 951, 261, 76, std::move(tap), Green); };
    const auto right = [this](const char* label, Action tap) { ui.B(label, 371, 951, 261, 76, std::move(tap), Green); };
    const auto stamp = [this](const char* label, Action tap) { ui.B(label, 371, 947, 261, 84, std::move(tap), Red); };

    // With both short, the left button leads to the points and the right one to the pills. With 80
    // of 100 points and enough pills, the right one leads to the dew, or to the workshop if there
    // is none.
    if (previewShort) {
        left("去吐纳", session.page == "growth" ? growth.Closing() : Link("growth"));
    } else if (pillsShort) {
        left("查看功课", Link("quest"));
    } else {
        left("再想想", growth.Closing());
    }

    if (pillsShort) {
        stamp("工坊炼丹", Link("craft"));
    } else if (!previewShort) {
        stamp("确认突破", [this] { ConfirmBreak(); });
    } else if (h.dew <= 0) {
        right("工坊酿露", Link("craft"));
    } else {
        right("查看灵露", showDew);
    }
}

void Breakthrough::RefreshBreakPreview() {
    const Hero& h = *session.h;
    // The label is gone when the preview is not on screen, and the top level has no next price to
    // show.
    if (!previewXp || h.level >= Rules::MaxLevel) return;
    const int need = Rules::Need(h);
    const bool enough = h.xp >= need;
    previewXp->SetText(fmt::format("修为   {} / {}", h.xp, need));
    previewDeficit->SetText(enough ? "已备齐" : fmt::format("还差 {}", need - h.xp));
    previewDeficit->SetColor(enough ? Green : Red);
    // New texts are not enough here, since the buttons still lead to the missing points. The
    // redraw waits until no finger is down, so it does not replace a button in the middle of a
    // press.
    if (previewShort && enough && !FingerDown()) shell.Draw();
}

}  // namespace jichuan
