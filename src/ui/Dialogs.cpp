/*
 * Shows prompts and toasts. A prompt stays in `prompt` and is drawn again until Confirm or Close
 * empties it. Tell draws a toast at once and, during a request, also keeps its text for
 * DrawKeptToast to show after the rebuild.
 */
#include "ui/Dialogs.h"

#include <utility>

#include "base/Text.h"

namespace jichuan {

void Dialogs::DrawPrompt() {
    // A prompt counts as open only if it has an action, so one without is never drawn.
    if (!IsOpen()) return;
    ui.Tap(ui.Box(-1200, -1200, 3120, 3680, {0.1147f, 0.1788f, 0.1607f, 0.7f}, 0), Back());
    ui.Sheet(41, 335, 638, 609);
    ui.Blocker(44, 337, 631, 598);
    ui.Icon(prompt.art, 298, 363, 124);
    ui.T(prompt.title, 82, 492, 556, 85, 48, Ink, Mid, true);
    ui.T(prompt.body, 83, 592, 554, 170, 29, Gold);
    DrawCancel();
    const auto confirm = [this] { Confirm(); };
    ui.B(prompt.yes, 364, 806, 275, 89, confirm, Red, 33);
}

// Someone about to sign out with gifts unclaimed is offered the way to them.
void Dialogs::DrawCancel() {
    if (prompt.title != kSignOutQuestion || !shell.ReadyDot("calendar")) {
        ui.QuietLink("取消", 80, 806, 257, 89, Back(), 29);
        return;
    }
    const auto toCalendar = [this] {
        Close();
        shell.Go("calendar");
    };
    ui.B("取消", 63, 806, 114, 89, Back(), Green, 29);
    ui.B("看日历", 181, 806, 177, 89, toCalendar, Green, 30);
}

void Dialogs::Confirm() {
    // The prompt is emptied before the redraw, which would otherwise show it again, and before the
    // action, which may open a new one.
    const Action action = std::exchange(prompt, {}).action;
    shell.Draw();
    if (action) action();
}

void Dialogs::Tell(std::string_view text) {
    if (!ui.HasPage() || text.empty()) return;
    if (toast) toast->Destroy();
    keptToast = session.busy ? text : "";

    const float top = session.page == "fight" ? 750 : session.page == "home" ? 552 : 185;
    toast = ui.R("提示", 50, top, 620, 104, &ui.Root());
    Kit::Inside inside(ui, *toast);
    ui.Box(0, 0, 620, 100, {0.1306f, 0.2f, 0.1872f, 0.98f}, 20);
    ui.T(text, 14, 4, 592, 92, 28, Cream).SetSmallestSize(16);
    // 20 UTF-16 units or fewer stay 1.8 seconds, longer texts 3.1.
    toast->DestroyAfter(Utf16Length(text) <= 20 ? 1.8f : 3.1f);
}

void Dialogs::DrawKeptToast() {
    // The text is moved out first, because Tell writes `keptToast` while it still reads its
    // argument.
    Tell(std::exchange(keptToast, {}));
}

}  // namespace jichuan
