// Which site is shown, the camp's clock, and what a tap on an option does.
#include "features/journey/roaming/Roaming.h"

#include <algorithm>

#include "base/Numbers.h"
#include "rules/Roaming.h"

namespace jichuan {

// Decides what the roaming page shows and when it is redrawn. A pending encounter pins the view:
// it wins over the camp on opening, and PickRoute refuses other sites while it lasts. RoamTick
// compares the outline kept from the last drawing with the present one, redraws on a difference
// and otherwise just refreshes the clock and bar.
void Roaming::OpenRoaming() {
    const RoamState& roam = session.h->roam;
    roamIndex = roam.pending >= 0 ? roam.pending : std::max(0, roam.site);
    roamBook = false;
    roamConfirm = 0;
}

void Roaming::PickRoute(int site) {
    const int pending = session.h->roam.pending;
    if (pending >= 0 && pending != site) return shell.Tell("先完成这段偶遇，或点「稍后再来」");
    roamIndex = site;
    ShowAlbum(false);
}

void Roaming::ShowAlbum(bool open) {
    roamBook = open;
    // Answer(0) drops an unconfirmed answer and redraws, so callers of ShowAlbum need do neither.
    Answer(0);
}

void Roaming::Answer(int side) {
    roamConfirm = side;
    shell.Draw();
}

bool Roaming::RoamBack() {
    if (!roamBook && roamConfirm == 0) return false;
    ShowAlbum(false);
    return true;
}

bool Roaming::RoamDue() const {
    return session.RoamSeconds() >= Rules::RoamStep;
}

Roaming::Outline Roaming::CurrentOutline() const {
    return {session.Today(), session.h->roam.site, session.h->roam.pending, RoamDue()};
}

void Roaming::RoamTick() {
    if (roamBook) return;
    if (const Outline current = CurrentOutline(); current != drawn) {
        if (current.day != drawn.day) session.PreviewStationClock();
        return shell.Draw();
    }
    if (roamClock) roamClock->SetText(Rules::RoamPending(*session.h, session.Now()));
    // Halfway through a step the bar is 199.5 wide; at zero it keeps a width of 2.
    const float filled = Clamp01(static_cast<float>(session.RoamSeconds()) / Rules::RoamStep);
    if (roamProgress) roamProgress->SetSize({std::max(2.f, 399 * filled), 7});
}

Action Roaming::Take(const Choice& option) const {
    // The option is captured by value because the tap comes after the drawing's list of options is
    // gone.
    return [this, option] { option.ready ? shell.Act(option.action, option.arg) : shell.Tell(option.detail); };
}

void Roaming::Collect(const Choice& collect) {
    if (collect.ready) return shell.Act("roamCollect", 0);
    shell.Tell(RoamDue() ? collect.detail : "每五分钟积累一刻，最多十二小时");
}

}  // namespace jichuan
