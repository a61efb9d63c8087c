/*
 * Reads the main road's story back on two pages: a journal that turns between the entries reached
 * so far, and an ending with title, picture, tale and decisions. Both draw on Rules and the
 * current hero, so session.h must be set first. OpenJournal stores the wanted entry before
 * changing page. Journal settles it to a valid number and hands that to the picture, text and
 * pager, whose buttons set the stored entry for the next drawing.
 */
#include "features/journey/map/Storybook.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "features/journey/origin/Origin.h"
#include "rules/Growth.h"
#include "rules/Road.h"
#include "ui/Choose.h"
#include "ui/Names.h"

namespace jichuan {
namespace {

constexpr int kShareLamp = 1;  // one of the two answers that end a volume

// Any value but kShareLamp gets the second name, even an answer not yet given, so the decision
// must be made first.
const char* DecisionName(int answer) {
    return answer == kShareLamp ? "分灯" : "留火";
}

}  // namespace

// --- The journal ---

void Storybook::OpenJournal(int shown) {
    entry = shown;
    shell.Go("journal");
}

void Storybook::Journal() {
    const int last = session.h->stage;
    // kLatest and an entry past the hero's stage both show the latest: with last = 7, entry 9
    // shows 7.
    const int n = entry >= 0 && entry <= last ? entry : last;
    const Action openOrigin = [this] { origin.OpenOrigin("journal"); };
    ui.T("过山手记", 53, 182, 614, 84, 52, Ink, Mid, true);
    ui.B("缘起", 536, 191, 129, 64, openOrigin, Green, 27);
    DrawEntryPicture(n);
    DrawEntryText(n);
    DrawPager(n, last);
}

void Storybook::DrawEntryPicture(int n) {
    const int panel = n == 0 ? 1 : n == 5 || n == 6 ? 2 : n == Rules::MaxStage ? 3 : -1;
    if (panel >= 0) {
        ui.ScenePanel(panel, 57, 292, 606, 341);
    } else {
        ui.Season(n / kVolumeStages, 57, 292, 606, 341);
    }
}

// Told as the hero of that time would have read it on the map.
void Storybook::DrawEntryText(int n) {
    // A copy, so that setting back the stage leaves the real hero alone. Its decisions are
    // today's, so an old entry shows the answer given since.
    Hero then = *session.h;
    then.stage = n;
    // Entry 12 gives 12 / 6 - 1 = 1, the second volume; entries 7 and 0 both give -1.
    const int volumeEnded = n % kVolumeStages == 0 ? n / kVolumeStages - 1 : -1;
    const bool undecided = Rules::Pending(then);

    const std::string number = n == Rules::MaxStage ? "终卷" : fmt::format("第 {} 关", n + 1);
    ui.T(undecided ? fmt::format("{}    灯下抉择", Chapters[volumeEnded]) : number + "    " + Rules::Place(then), 60,
         648, 600, 73, 39, Red, Mid, true);
    ui.T(Rules::Story(then), 63, 721, 594, 170, 28, Ink, Left);
    if (volumeEnded < 0 || undecided) return;
    const int answer = then.decisions[volumeEnded];
    ui.T(fmt::format("{} · {}", DecisionName(answer), Rules::RoadEcho(volumeEnded, answer)), 54, 889, 612, 46, 23,
         Green);
}

void Storybook::DrawPager(int n, int last) {
    const Action leave = [this] {
        ForgetEntry();
        shell.Go("map");
    };
    ui.T(fmt::format("翻阅 {} / {}", n + 1, last + 1), 59, 936, 602, 41, 22, Gold);
    // At either end the clamp makes the button choose the entry already shown.
    ui.B("上页", 58, 986, 180, 82, Choose(shell, entry, std::max(0, n - 1)), Green);
    ui.B("回山路", 263, 986, 194, 82, leave);
    ui.B("下页", 484, 986, 176, 82, Choose(shell, entry, std::min(last, n + 1)), Green);
}

// --- The ending ---

void Storybook::Ending() {
    constexpr std::string_view kDot = "·";  // parts the title from the tale
    const std::string story = Rules::Story(*session.h);
    // The title ends at the first dot and the tale starts after the last, so "A · B · C" gives A
    // and C; without a dot both are the whole story.
    const size_t lastDot = story.rfind(kDot);
    const std::string title = story.substr(0, story.find(kDot));
    const std::string tale = lastDot == story.npos ? story : story.substr(lastDot + kDot.size());

    // The rules stop at the heading's box, whose words come within 12 units of its edges.
    ui.Box(58, 66, 136, 2, Rule, 0);
    ui.T("二十四关   ·   四喜灶开张", 194, 37, 332, 58, 27, Gold);
    ui.Box(526, 66, 136, 2, Rule, 0);
    ui.T(Trim(title), 27, 90, 666, 116, 76, Ink, Mid, true);
    DrawEndingPicture();
    if (!session.stillFight) ui.Motes();

    ui.Sheet(25, 679, 670, 548);
    ui.T(Trim(tale), 59, 698, 602, 160, 30, Ink, Left);
    DrawDecisions();

    const Action journal = [this] { OpenJournal(kLatest); };
    const bool trailOpen = session.BeyondStation();
    ui.B("翻阅手记", 59, 1078, 243, 98, journal, Green, 33);
    ui.B(trailOpen ? "灯外山河" : "继续修行", 321, 1078, 340, 98, Link(trailOpen ? "beyond" : "home"), Red, 40);
}

void Storybook::DrawEndingPicture() {
    // Two lamps shared, or a missing stove picture, fall through to the panel.
    const int lampsShared = Rules::Count(*session.h, kShareLamp);
    ui.Box(25, 220, 670, 448, Rule, 0);
    if (lampsShared >= 3) {
        const TexturePtr village = ui.Paint("village");
        // The share of the width that fills 668 x 446 unstretched at full height: a 2000 x 1000
        // picture gives 0.749.
        const float across = village ? village->Height() * 668.f / (village->Width() * 446.f) : 1;
        ui.Raw(village, 26, 221, 668, 446, {0, 0, across, 1});
        ui.Actor(Figure::Gu, 131, 624, 137);
        ui.Actor(Figure::Ali, 278, 632, 202);
        ui.Actor(Figure::Bluewing, 407, 490, 136, false);
        ui.Actor(Figure::Dumpling, 525, 631, 178);
    } else if (const TexturePtr stove = lampsShared <= 1 ? ui.Paint("scenes") : nullptr) {
        ui.Raw(stove, 26, 221, 668, 446, {0.505f, 0.048f, 0.281f, 0.18761377f});
    } else {
        ui.ScenePanel(3, 26, 221, 668, 446);
    }
}

void Storybook::DrawDecisions() {
    ui.Box(58, 873, 604, 2, Rule, 0);
    for (int volume = 0; volume < std::ssize(Chapters); ++volume) {
        // Four columns of 151 fill the 604 units of the rules.
        const float x = 58 + 151 * volume;
        if (volume > 0) ui.Box(x - 1, 902, 2, 95, Rule, 0);
        ui.T(Chapters[volume], x, 896, 151, 47, 26, Gold);
        ui.T(DecisionName(session.h->decisions[volume]), x, 946, 151, 65, 38, Green, Mid, true);
    }
    ui.Box(58, 1029, 604, 2, Rule, 0);
}

}  // namespace jichuan
