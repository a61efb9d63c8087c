/*
 * Lays an invisible node over the page and lets it show by its own age, until its holder or a
 * rebuild removes it.
 */
#include "station/Curtain.h"

#include "base/Numbers.h"
#include "ui/Kit.h"

namespace jichuan {
namespace {

constexpr float kUnseenSeconds = 0.12f;
constexpr float kFadeSeconds = 0.08f;

}  // namespace

Node& AddCurtain(Kit& ui) {
    Node& curtain = ui.R("等候", 0, 0, 720, 1280, &ui.Root());
    curtain.SetOpacity(0);
    curtain.update = [&curtain, age = 0.f](float seconds) mutable {
        age += seconds;
        // Opacity is 0 until 0.12 seconds, 0.5 at 0.16 and 1 from 0.20.
        curtain.SetOpacity(Clamp01((age - kUnseenSeconds) / kFadeSeconds));
    };
    return curtain;
}

void RemoveCurtain(const Handle<Node>& curtain) {
    if (curtain) curtain->Destroy();
}

}  // namespace jichuan
