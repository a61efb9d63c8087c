// Which view of the lamp trail is open, and what it asks before sending.
#include "features/journey/beyond/Beyond.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Table.h"
#include "features/journey/beyond/BeyondArt.h"
#include "rules/Beyond.h"

namespace jichuan {
namespace {

// A drag of exactly this length still counts.
constexpr float kShortestSwipe = 65;

}  // namespace

void Beyond::OpenBeyond() {
    // On a return the lamp and the open view stay as they were left.
    if (session.returning) return;
    beyondBook = beyondFinale = beyondIndex = false;
    const bool justFought =
        (session.page == "result" || session.page == "fight") && session.h->mode == FightMode::Beyond;
    // Lit() is a count and so also the index of the next unlit lamp; at 36 lit the minimum holds
    // it at 35. After a trail fight, the lamp just fought is shown instead.
    beyondNode = justFought ? session.h->beyond.node : std::min(Rules::kBeyondLamps - 1, Lit());
}

// Midnight brings the patrols back.
void Beyond::BeyondTick() {
    // BeyondPage records the new day, which ends these redraws. Waiting for the finger keeps a
    // redraw from cutting into a swipe.
    if (session.Today() != beyondDay && !FingerDown()) shell.Draw();
}

bool Beyond::BeyondBack() {
    // Closes one view per call, the index first, since ShowIndex leaves the other flags set. With
    // index and book both set, the first call uncovers the book and the second the map. False
    // means nothing was open to close.
    for (bool* view : {&beyondIndex, &beyondFinale, &beyondBook}) {
        if (!*view) continue;
        *view = false;
        shell.Draw();
        return true;
    }
    return false;
}

// An old station turns the move down with a toast, which a rebuild would remove.
bool Beyond::Arrive() {
    shell.Go("beyond");
    return session.page == "beyond";
}

void Beyond::GoToLamp(int node) {
    if (Arrive()) ShowLamp(node);
}

void Beyond::GoToFinale() {
    if (Arrive()) ShowFinale();
}

void Beyond::GoToEtching() {
    if (!Arrive()) return;
    for (int area = 0; area < Rules::kBeyondAreas; ++area) {
        if (!Rules::EtchInfo(*session.h, area).ready) continue;
        // Moves to the area's first lamp, 18 for area 2. If no area is ready, the lamp stays as it
        // was and the book opens anyway.
        beyondNode = area * Rules::kAreaLamps;
        break;
    }
    ShowBook();
}

void Beyond::ShowLamp(int node) {
    beyondNode = std::clamp(node, 0, Rules::kBeyondLamps - 1);
    beyondBook = beyondIndex = beyondFinale = false;
    shell.Draw();
}

void Beyond::ShowBook() {
    beyondIndex = false;
    beyondBook = true;
    shell.Draw();
}

void Beyond::ShowIndex() {
    beyondIndex = true;
    shell.Draw();
}

void Beyond::ShowFinale() {
    beyondIndex = false;
    beyondFinale = true;
    shell.Draw();
}

void Beyond::BeyondSelectArea(int area) {
    ShowLamp(NextLampIn(area));
}

void Beyond::Swiped(int area, float dx) {
    // A drag to the left moves forward: from area 1, -80 leads to area 2 and 80 to area 0.
    // HasIndex stops the move past either end.
    const int target = area + (dx < 0 ? 1 : -1);
    if (std::abs(dx) >= kShortestSwipe && !session.busy && HasIndex(BeyondLands, target)) BeyondSelectArea(target);
}

void Beyond::SweepPrompt(const Choice& sweep) {
    if (!sweep.ready) return shell.Tell(sweep.detail + "。每日零点恢复两次。");
    const std::string body = fmt::format("巡至已点亮的第 {} 关「{}」\n{}\n消耗一次机会，午夜恢复两次。", sweep.arg + 1,
                                         BeyondTitle(sweep.arg), sweep.detail);
    // The choice is captured by value, so what is sent matches what the dialog described.
    shell.Ask(sweep.title, body, "巡灯", Art::Lantern, [this, sweep] { shell.Act(sweep.action, sweep.arg); });
}

void Beyond::AskEtch(const BeyondEtch& etch) {
    // Odd areas raise health and even ones attack. The rank in the question is the one to be
    // reached, hence rank + 1.
    const std::string body =
        fmt::format("花费铜钱 {}、星砂 {}，星数保留。\n{} 提升至 {}\n山河内{}{} → {}", etch.coins, etch.ore,
                    etch.effect, etch.next, etch.area % 2 == 1 ? "气血 " : "攻势 ", etch.currentValue, etch.nextValue);
    shell.Ask(fmt::format("刻{}至 {} 阶？", BeyondLamps[etch.area], etch.rank + 1), body, "确认刻灯", Art::StarSand,
              [this, area = etch.area] { shell.Act("etch", area); });
}

bool Beyond::AllLit() const {
    return Lit() == Rules::kBeyondLamps;
}

int Beyond::Lit() const {
    return Rules::BeyondCount(*session.h);
}

int Beyond::LitIn(int area) const {
    // Treats lamps as lit in order along the trail. With 13 lit, area 0 has 9, area 1 has 4, and
    // area 2 comes to -5, clamped to 0.
    return std::clamp(Lit() - area * Rules::kAreaLamps, 0, Rules::kAreaLamps);
}

// The area's first lamp while it lies ahead, and its last once it is all lit.
int Beyond::NextLampIn(int area) const {
    // With 13 lit, area 1 gives 9 + 4 = 13, its next lamp, while the finished area 0 gives 8.
    return area * Rules::kAreaLamps + std::min(LitIn(area), Rules::kAreaLamps - 1);
}

int Beyond::FirstUnfinished() const {
    const std::vector<int>& stars = session.h->beyond.stars;
    // Lamps with 0 stars are passed over: stars of 3, 2, 0 give index 1.
    const auto found = std::find_if(stars.begin(), stars.end(), [](int won) { return won > 0 && won < kLampStars; });
    return found == stars.end() ? -1 : static_cast<int>(found - stars.begin());
}

}  // namespace jichuan
