/*
 * Draws the yard page, keeps its garden up to date and plays what follows a finished action.
 * CraftPage starts a fresh craftView, lets the drawing methods fill in its handles and ends with
 * RefreshCraft, which writes everything that depends on the time. RefreshCraft can also run alone,
 * changing the existing labels without a rebuild. CraftNotice and PackCraft are routines that go
 * on over many frames, so they check their handles after each wait, as a redraw may have removed
 * the nodes.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "engine/Engine.h"
#include "features/growth/craft/Craft.h"
#include "features/growth/craft/Stove.h"
#include "rules/Core.h"
#include "rules/Growth.h"
#include "rules/Options.h"

namespace jichuan {
namespace {

constexpr double kNoticeSeconds = 2.4;

// The way of a product into the bag.
struct Toss {
    // In page coordinates, as the flight layer covers the whole 720 by 1280 page.
    Vec2 start;
    float delay;  // until the painter's beat lets go of it
    float duration;
    float bow;  // sideways, at mid-flight
};

constexpr Toss kFromGarden{{178, 407}, 0.28f, 0.53f, -28};
// Above the middle of the stove: the panel's 44 plus the stove's 298 plus half its width of 140
// gives 412, and its top edge lies at 242 + 148 = 390.
constexpr Toss kFromStove{{412, 389}, 0.54f, 0.53f, -28};
constexpr Toss kFromBounty{{99, 1047}, 0, 0.66f, 219};
// The middle of the bag icon that DrawHead places at 536, 175 with a size of 53. Move the two
// together.
constexpr Vec2 kBagIcon{562, 201};

// Expects growth from 0 to 1. Each bound belongs to the later stage, so 0.33 already shows open
// leaves and 0.75 reddening fruit.
const char* CropStage(float growth) {
    if (growth >= 1) return "草药成熟";
    return growth < 0.33f ? "药苗初生" : growth < 0.75f ? "青叶舒展" : "药果渐红";
}

}  // namespace

void Craft::CraftPage() {
    const Hero& h = *session.h;
    // Has to come first, since the drawing methods below store their new handles here.
    craftView = {};
    DrawHead();
    DrawGarden();
    DrawGardenState();

    const std::vector<Choice> options = Rules::Options(h, "craft", session.Now());
    int ready = 0;
    for (int slot = kGarden + 1; slot <= kBounty; ++slot) {
        // Rows are 108 apart: slots 1 to 4 start at 674, 782, 890 and 998.
        RecipeRow(slot, options.at(slot), 674 + 108 * (slot - 1));
        // The bounty is left out of the count because it makes nothing.
        if (slot != kBounty && options[slot].ready) ++ready;
    }
    craftView.summary->SetText(fmt::format("可制 {} 种     ·     草药 {}     ·     星砂 {}", ready, h.herbs, h.ore));
    craftView.flight = ui.R("收进行囊", 0, 0, 720, 1280);
    RefreshCraft();
}

void Craft::DrawHead() {
    ui.T("山野工坊", 48, 163, 303, 73, 47, Ink, Left, true);
    ui.QuietLink("百工坊", 361, 166, 148, 70, Link("workshop"), 29);
    ui.Dot("workshop", 485, 170);
    ui.Box(515, 187, 1.5f, 28, Rule, 0);
    ui.Icon(Art::Bag, 536, 175, 53);
    Label& bag = ui.T("行囊", 589, 166, 90, 70, 28, Green, Mid, true);
    ui.TapArea(526, 166, 158, 70, Link("bag"), &bag);
}

void Craft::DrawGarden() {
    Node& panel = ui.R("水车坊药圃", 44, 242, 632, 262);
    // The ink dab below is wider than the panel and reaches past its bottom edge, so it has to be
    // cut off.
    panel.ClipChildren();
    Kit::Inside inside(ui, panel);
    ui.Raw(ui.Paint("village"), 0, 0, 632, 262, {0.5f, 0, 0.5f, 0.622f});
    ui.InkDab(-60, 163, 800, 157, Color::FromBytes(248, 234, 207).WithAlpha(0.796f));
    ui.Footprint(368, 241, 151);
    DrawStove(ui, 298, 148, 140, 93);
    // Added after the stove, so that the fire and the lid are painted over it.
    craftView.ink = panel.Add<CraftInk>("药苗与炉火", {0, 0, 632, 262}, engine.clock);
    ui.Actor(Figure::Gu, 535, 247, 130);
    ui.TapArea(0, 58, 274, 204, [this] { GardenAction(); });
}

void Craft::DrawGardenState() {
    // The labels start empty and the bar has no width; RefreshCraft fills them at the end of
    // CraftPage.
    craftView.garden = ui.T("", 51, 510, 394, 51, 34, Ink, Left, true);
    craftView.hint = ui.T("", 53, 560, 391, 43, 24, Gold, Left);
    craftView.timer = ui.T("", 455, 516, 211, 80, 32, Green, Mid, true);
    craftView.action = ui.R("药圃操作", 441, 514, 237, 85);
    {
        const auto tend = [this] { GardenAction(); };
        Kit::Inside inside(ui, *craftView.action);
        // The wording is settled when the page is drawn. RefreshCraft just shows or hides the
        // button, so going from sowing to harvesting takes a redraw.
        ui.anchors.mentorActions[kGarden] =
            ui.Ribbon(session.h->garden != 0 ? "采摘" : "免费播种", 0, 0, 237, 85, tend, 33);
    }
    ui.InkDab(38, 605, 644, 5, Rule);
    craftView.progress = ui.Box(50, 606, 0, 3, Green, 0);
    craftView.summary = ui.T("", 51, 620, 618, 47, 25, Green, Left);
}

void Craft::RecipeRow(int slot, const Choice& choice, float y) {
    const Slot& row = kSlots[slot];
    const bool bounty = slot == kBounty;
    const Color tint = choice.ready ? Green : Gold;
    if (slot != kGarden + 1) ui.InkDab(45, y - 2, 630, bounty ? 4 : 2.5f, Rule);
    ui.Icon(row.icon, 48, y + 8, 88);
    Label& name = ui.T(row.name, 149, y + 2, 208, 54, 33, Ink, Left, true);
    ui.T(bounty ? "需 1 枚" : fmt::format("持有 {}", Rules::Amount(*session.h, row.output)), 348, y + 7, 159, 44, 23,
         Gold, Right);
    // The bounty shows its detail whole; a recipe shows its ingredients and then the yield, such
    // as "得 3 份" for pine nuts.
    ui.T(bounty ? choice.detail : fmt::format("{}  ·  得 {} {}", Ingredients(choice), row.yield, row.unit), 150, y + 53,
         365, 43, 24, tint, Left);

    // Shared by the row and its verb. It works for a row that is not ready too, as PreviewCraft
    // then explains what is lacking.
    const auto preview = [this, slot] { PreviewCraft(slot); };
    const char* verb = bounty ? "交付" : choice.ready ? "开炉" : "缺料";
    ui.anchors.mentorActions[slot] = ui.TapArea(42, y, 473, 104, preview, &name);
    ui.anchors.marks[slot] = ui.InkLink(verb, 518, y + 11, 150, 82, preview, 29, tint, false);
}

void Craft::RefreshCraft() {
    if (!Shown()) return;
    const Hero& h = *session.h;
    const bool planted = h.garden != 0;
    // Held at 0 once the crop is ripe, so a late refresh never shows negative seconds.
    const int64_t left = planted ? std::max<int64_t>(0, h.gardenAt - session.Now()) : 0;
    // With a quarter of GardenSeconds left growth is 0.75, which gives a bar of 465 out of 620. An
    // empty bed counts as 0.
    const float growth = planted ? Clamp01(1 - static_cast<float>(left) / Rules::GardenSeconds) : 0;
    const std::string aside =
        planted ? fmt::format("山舍 {} 阶", h.camp) : fmt::format("{} 秒成熟", Rules::GardenSeconds);

    craftView.garden->SetText(planted ? CropStage(growth) : "药圃待种");
    craftView.hint->SetText(fmt::format("可收草药 ×{}    ·    {}", Rules::GardenYield(h), aside));
    craftView.timer->SetText(left > 0 ? fmt::format("还需 {} 秒", left) : "");
    // The button and the timer share one place: the timer has text only while seconds are left,
    // and the button appears when none are. An empty bed has none left, so it can be sown.
    craftView.action->SetActive(left == 0);
    craftView.progress->SetSize({620 * growth, 3});
    craftView.progress->SetColor(growth >= 1 ? Red : Green);
    craftView.ink->Garden(planted, growth, session.stillFight);
}

// Borrows the summary line for a while.
Routine Craft::CraftNotice(Handle<Label> summary, std::string notice) {
    const std::string usual = summary->Text();
    summary->SetText(notice);
    summary->SetColor(Red);
    co_await Seconds(kNoticeSeconds);
    // The label may have gone with its drawing. If another action is on its way, SubmitCraft has
    // blanked the line, and the old text must not come back over that.
    if (!summary || craftView.pending) co_return;
    summary->SetText(usual);
    summary->SetColor(Green);
}

Routine Craft::PackCraft(int slot) {
    const Toss toss = slot == kGarden ? kFromGarden : slot == kBounty ? kFromBounty : kFromStove;
    const Handle<Node> token = ui.R("入袋", 0, 0, 78, 78, craftView.flight.Get());
    // Position, turn and scale then all refer to the middle of the token.
    token->SetPivot({0.5f, 0.5f});
    {
        Kit::Inside inside(ui, *token);
        // The bounty's own icon is the scroll, but what flies into the bag is the star sand.
        ui.Icon(slot == kBounty ? Art::StarSand : kSlots[slot].icon, 0, 0, 78);
    }

    // The launch time is fixed once, on entry. The loop ends when the flight is over or when the
    // token has vanished with its page.
    for (const double launch = Time() + toss.delay; token && Time() < launch + toss.duration;) {
        const float p = Clamp01((Time() - launch) / toss.duration);
        // 0 at both ends and 1 halfway, so the bow and the tilt fade out on arrival.
        const float arc = 4 * p * (1 - p);
        token->SetActive(Time() >= launch);
        // p squared makes the token gather speed. From the garden at p = 0.5 it has covered a
        // quarter of the way, 96 right and 51.5 up, plus the full bow of 28 left and 91 up, which
        // puts it at about 246, 264.
        token->SetPivotPosition(toss.start + (kBagIcon - toss.start) * (p * p) + Vec2{toss.bow, -91} * arc);
        token->SetRotation(-19 * arc);
        token->SetScale(SmoothStep(1, 0.29f, p));
        co_await NextFrame();
    }
    if (token) token->Destroy();
}

}  // namespace jichuan
