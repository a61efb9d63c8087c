/*
 * Draws the road page in one of two forms. While a choice at the end of a volume is pending, the
 * page shows only the two-sided decision; otherwise it shows the road, the next stage and the side
 * cards. Both forms share the heading and the row of milestones, and the cards come from
 * Rules::Options, whose order fixes where each is placed. Taps on cards go to CardAction or Bind,
 * while milestones open the journal or answer with a toast.
 */
#include "features/journey/map/RoadMap.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "features/journey/map/Storybook.h"
#include "features/journey/origin/Origin.h"
#include "features/journey/trips/Trips.h"
#include "rules/Options.h"
#include "rules/Road.h"
#include "ui/OptionCards.h"
#include "ui/Sprites.h"

namespace jichuan {
namespace {

// Added to the baseline's y, which grows downward, so positive values sit lower. One entry is
// needed for each stage of a volume.
constexpr std::array<float, kVolumeStages> kMilestoneRise{11, -11, -1, 15, -5, -15};
constexpr float kMilestoneGap = 110;

}  // namespace

void RoadMap::Journey() {
    const bool choiceDue = Rules::Pending(*session.h);
    DrawHeading(choiceDue);
    if (choiceDue) return DrawCrossing();

    // The order carries meaning: slot 0 is the next stage and is read without a test, so the list
    // must not be empty. The others become side cards.
    const std::vector<Choice> choices = Rules::Options(*session.h, "map", session.Now());
    DrawRoad();
    ui.Sheet(18, 707, 684, 422);
    ui.T(Rules::Story(*session.h), 43, 720, 634, 147, 29, Ink, Left);
    DrawNextStage(choices[0]);
    ui.InkDab(35, 986, 650, 3, Rule);
    for (int slot = 1; slot < std::ssize(choices); ++slot) DrawSideCard(choices[slot], slot);
    origin.DrawRoadInterlude();
}

void RoadMap::DrawHeading(bool choiceDue) {
    const Hero& h = *session.h;
    const std::string progress =
        fmt::format("过山 {}/{}   望灯塔 {}/{}", h.stage, Rules::MaxStage, h.tower, Rules::MaxTower);
    ui.T(session.BookTitle(), 25, 137, 282, 64, 47, Ink, Left, true);
    ui.T(choiceDue ? "灯下抉择   ·   卷末" : progress, 26, 198, 285, 41, 24, Gold, Left);
    ui.QuietLink("灯外山河", 311, 148, 153, 88, Link("beyond"), 27);
    ui.Dot("beyond", 448, 146);
    ui.QuietLink("山野图", 475, 148, 120, 88, Link("roam"), 27);
    ui.QuietLink("手记", 605, 148, 96, 88, Link("journal"), 27);
}

// --- The end of a volume ---

void RoadMap::DrawCrossing() {
    ui.Sheet(18, 249, 684, 880);
    ui.T(Rules::Story(*session.h), 43, 258, 634, 140, 29, Ink, Left);
    // Chapter counts volumes from 0. With six stages to a volume, chapter 1 starts at 6 and shows
    // milestones 7 to 12.
    MapMilestones(session.Chapter() * kVolumeStages, 459);
    const std::vector<Choice> choices = Rules::Options(*session.h, "story", session.Now());
    for (int slot = 0; slot < std::ssize(choices); ++slot) DrawDecision(choices[slot], slot);
    ui.T("每卷只能选一次，确认后记入手记。", 36, 1048, 648, 57, 25, Gold);
}

void RoadMap::DrawDecision(const Choice& choice, int slot) {
    // Slots 0 and 1 start at 32 and 368 and are 320 wide, so two decisions fill the sheet.
    const float x = 32 + 336 * slot;
    // The choice is copied into the action because the list it comes from is local to DrawCrossing
    // and gone by the time of a tap.
    const Action decide = [this, choice] { cards.CardAction(choice); };
    ui.Box(x - 1, 521, 322, 234, Rule, 0);
    DrawDecisionScene(slot, x);
    ui.T(Rules::RoadEcho(session.Chapter(), choice.arg), x + 7, 764, 306, 102, 26, Green);
    cards.Card(choice, slot, x, 879, 320, 153, true);
    // Covers the picture and the echo down to 878, where the card begins at 879, so tapping
    // anywhere in the column decides the same.
    ui.TapArea(x, 522, 320, 356, decide, ui.anchors.marks[slot].Get());
}

void RoadMap::DrawDecisionScene(int slot, float x) {
    const int volume = session.Chapter();
    if (slot == 1 || volume == 0) {
        ui.ScenePanel(slot == 1 ? 3 : 2, x, 522, 320, 232);
        return;
    }
    // Only the left decision of a later volume gets here. The figures below stand at fixed x
    // positions inside the panel at 32, so they would not follow if the panel moved.
    ui.Season(volume, x, 522, 320, 232, true);
    ui.Actor(Figure::Ali, volume == 1 ? 141 : 241, 732, 145);
    if (volume == 2) ui.Actor(Figure::Bluewing, 118, 626, 99, false);
}

// --- On the way ---

void RoadMap::DrawRoad() {
    const Hero& h = *session.h;
    const int volume = session.Chapter();
    ui.Season(volume, 18, 248, 684, 456, true);
    if (h.stage >= 1 && session.JourneyStation()) {
        // Once the last stage is cleared the road has nothing left to walk, so the same button
        // sets out for the tower.
        const int mode = h.stage == Rules::MaxStage ? JourneyMode::Tower : JourneyMode::Road;
        const Action depart = [this, mode] { trips.Depart(mode); };
        ui.B("结伴连行", 500, 260, 181, 83, depart, Green, 27);
    }

    // From the third volume on, the travellers stand further right: the companion at 400 instead
    // of 100, the hero at 539 instead of 239.
    const float walked = volume < 2 ? 0 : 300;
    if (h.pet >= 0) ui.Actor(Figure::FirstCompanion + h.pet, 100 + walked, 581, 115);
    ui.Actor(Figure::Ali, 239 + walked, 585, 190);
    MapMilestones(volume * kVolumeStages, 644);
}

void RoadMap::DrawNextStage(const Choice& stage) {
    const Action challenge = [this, stage] { cards.CardAction(stage); };
    Anchors& anchors = ui.anchors;
    ui.Icon(Art::Lantern, 39, 888, 76);
    // Title, detail and button are recorded as slot 0 of the anchors; DrawSideCard fills the slots
    // from 1 up.
    anchors.titles[0] = ui.T(stage.title, 123, 870, 282, 62, 35, Ink, Left, true);
    anchors.details[0] = ui.T(stage.detail, 125, 930, 324, 47, 23, Gold, Left);
    anchors.marks[0] = ui.Ribbon(stage.ready ? "挑战此关" : "看结局", 445, 878, 231, 93, challenge, 34);
    anchors.marks[0]->SetTexture(Sprites::Shade());
    anchors.marks[0]->SetColor(ChoicePaper(stage));
    // Makes the lantern and text tappable as well. It ends at x = 438, short of the button at 445,
    // and runs the same action.
    ui.TapArea(31, 873, 407, 106, challenge, anchors.titles[0].Get());
}

void RoadMap::DrawSideCard(const Choice& choice, int slot) {
    // Slots start at 1 here, giving x = 39, 259 and 479. The divider belongs to the left edge of a
    // card, so the first has none.
    const float x = 39 + 220 * (slot - 1);
    if (slot > 1) ui.Box(x - 9, 1013, 1, 74, Rule, 0);
    Picture& paper = ui.Shade(x - 7, 998, 216, 114, ChoicePaper(choice));
    Label& title = ui.T(choice.title, x - 5, 1001, 212, 48, 28, choice.ready ? Green : Gold, Mid, true);
    ui.anchors.titles.at(slot) = title;
    ui.anchors.details.at(slot) = ui.T(choice.detail, x, 1047, 202, 60, 21, Gold);
    cards.Bind(paper, choice, slot);
    paper.SetPressedTarget(title);
}

// --- Milestones ---

void RoadMap::MapMilestones(int start, int baseline) {
    const auto centre = [baseline](int i) { return Vec2{85 + kMilestoneGap * i, baseline + kMilestoneRise[i]}; };
    for (int i = 0; i + 1 < kVolumeStages; ++i) {
        const Vec2 from = centre(i);
        // Path i joins stages start + i + 1 and start + i + 2 and turns green once the first of
        // them is cleared. With start 6 and 8 stages cleared, the paths 7 to 8 and 8 to 9 are
        // green.
        const float drop = centre(i + 1).y - from.y;
        Picture& path = ui.Box(from.x, from.y - 2, std::hypot(drop, kMilestoneGap), 4,
                               session.h->stage > start + i ? Green : Rule, 2);
        // The bar is laid out flat from the first centre, so it must turn about its left middle to
        // reach the second. From 11 to -11 the drop is -22, which gives a length of about 112 and
        // a turn of about 11.3 degrees.
        path.SetPivot({0, 0.5f});
        path.SetRotation(-std::atan2(drop, kMilestoneGap) * 180 / kPi);
    }
    // Discs come after the paths so that they cover the ends.
    for (int i = 0; i < kVolumeStages; ++i) DrawMilestone(start + i + 1, centre(i));
}

void RoadMap::DrawMilestone(int stage, Vec2 centre) {
    // With 8 stages cleared, 8 and below are green, 9 is red and larger, and 10 onward is pale.
    const bool current = stage == session.h->stage + 1;
    const bool ahead = stage > session.h->stage + 1;
    const auto circle = [this, centre](float radius, Color color) -> Picture& {
        return ui.Box(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius, color, radius);
    };
    const float radius = current ? 32 : 26;
    // A disc 3 units wider drawn underneath serves as the rim.
    circle(radius + 3, ahead ? Rule : Rice);
    Picture& disc = circle(radius, current ? Red : ahead ? Rice : Green);
    const Rect box = disc.GetRect();
    ui.T(std::to_string(stage), box.x, box.y, box.w, box.h, current ? 32 : 27, ahead ? Gold : Cream);

    const Action visit = [this, stage] { VisitMilestone(stage); };
    // Larger than the disc for easier tapping, yet at 94 wide it stays within the 110 between
    // milestones, so neighbours don't overlap.
    ui.TapArea(centre.x - 47, centre.y - 45, 94, 90, visit, &disc);
}

void RoadMap::VisitMilestone(int stage) {
    const Hero& h = *session.h;
    // Stages count from 1 but journal pages from 0, hence the minus one.
    if (stage <= h.stage) return storybook.OpenJournal(stage - 1);
    if (stage == h.stage + 1 && !Rules::Pending(h)) return shell.Tell(Rules::Place(h) + " · 点下方挑战出发");
    // Names the stage just before the one tapped: with 8 cleared, tapping 11 asks for 10 first.
    shell.Tell(fmt::format("通过第 {} 关后再来", stage - 1));
}

}  // namespace jichuan
