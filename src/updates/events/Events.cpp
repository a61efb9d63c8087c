/*
 * Decides which banner and page the events screen shows, and carries out its buttons. `Choose`
 * turns the remembered choice into a position, asks the script or the built-in planner, and stores
 * the outcome for the next drawing. `PresetBanner` and `Show` change that stored choice
 * beforehand, and the session token beside it keeps one login's choice from being applied to
 * another.
 */
#include "updates/events/Events.h"

#include <algorithm>

#include "updates/events/EventScripts.h"

namespace jichuan {
namespace {

// Where each kind of goal is worked on.
struct Errand {
    std::string_view kind;
    const char* button;
    const char* hubKey;
};

// clang-format off
constexpr Errand kErrands[] = {
    {"wins",        "去过山", "map"},
    {"brew",        "去炼制", "craft"},
    {"roamCollect", "去探索", "roam"},
    {"duel",        "去切磋", "social"},  // which opens at the rankings
    {"breath",      "去吐纳", "home"},
};
// clang-format on

Errand ErrandOf(std::string_view kind) {
    // A kind that is not in the table still gets a working button, which leads home.
    const Errand* errand = std::ranges::find(kErrands, kind, &Errand::kind);
    return errand != std::end(kErrands) ? *errand : Errand{kind, "回山舍", "home"};
}

const char* EventButton(std::string_view kind) {
    // The `Errand` is a temporary, but `button` points at a string literal, so the result outlives
    // it.
    return ErrandOf(kind).button;
}

// The position of the first that passes, or -1.
template <class Item, class Test>
int First(const std::vector<Item>& items, Test test) {
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int PositionOf(const std::vector<EventBanner>& banners, int id) {
    return First(banners, [id](const EventBanner& banner) { return banner.id == id; });
}

EventPagePlan::Row BuiltInRow(const EventGoal& goal) {
    const char* text = goal.claimed ? "已领取" : goal.ready ? "领取" : EventButton(goal.kind);
    return {goal.daily ? "每日 · " : "累计 · ", GoalAction(goal), text};
}

// Needs at least one banner, since it indexes the list and divides by its size.
EventPagePlan BuiltInPlan(const std::vector<EventBanner>& banners, int selected, int page, const char* title) {
    if (selected < 0) {
        // Without a selection it takes the first banner with something to claim and the page of
        // its first ready goal. A ready goal at position 6 gives page 6 / 5 = 1; where nothing is
        // found, -1 is raised to 0.
        selected = std::max(0, First(banners, [](const EventBanner& banner) { return banner.pending > 0; }));
        page = std::max(0, First(banners[selected].goals, &EventGoal::ready)) / EventPagePlan::PageSize;
    }
    const EventBanner& banner = banners[selected];
    const int n = std::ssize(banners);
    // Adding `n` before the remainder keeps the position from going negative: with three banners,
    // the one before 0 is (0 + 3 - 1) % 3 = 2. The page is capped because the banner may have
    // fewer pages than the one remembered.
    EventPagePlan plan{.index = selected,
                       .previous = (selected + n - 1) % n,
                       .following = (selected + 1) % n,
                       .page = std::min(page, LastPage(banner)),
                       .title = title,
                       .hint = "每日任务零点重置，结束后无法补领"};
    for (int i = 0; i < GoalsOnPage(banner, plan.page); ++i) {
        plan.rows.push_back(BuiltInRow(banner.goals[plan.page * EventPagePlan::PageSize + i]));
    }
    return plan;
}

}  // namespace

EventPagePlan Events::Choose(const std::vector<EventBanner>& banners) {
    // A different token, or an id that has left the list, yields -1, which lets the planner choose
    // anew.
    const int selected = eventSession == session.net->token ? PositionOf(banners, eventBanner) : -1;
    std::optional<EventPagePlan> plan = scripts.PlanEvents(banners, selected, eventPage);
    if (!plan) plan = BuiltInPlan(banners, selected, eventPage, kTitle);

    eventSession = session.net->token;
    // The id is kept rather than the position, which may shift when the next reply lists other
    // banners.
    eventBanner = banners[plan->index].id;
    eventPage = plan->page;
    return *std::move(plan);
}

void Events::PresetBanner(int id, bool daily) {
    // Recorded before the list is looked at, so the wish for this banner stands even if no events
    // have arrived yet.
    eventSession = session.token;
    eventBanner = id;
    eventPage = 0;
    if (!session.net || !session.net->events) return;
    const std::vector<EventBanner>& banners = session.net->events->list;
    const int position = PositionOf(banners, id);
    if (position < 0) return;

    const std::vector<EventGoal>& goals = banners[position].goals;
    // Goals of the wanted sort rank ready, open, claimed; the other sort comes last. `min_element`
    // takes the first of equals, so distances 3, 2, 1, 1 give position 2. An empty list gives
    // position 0.
    const auto distance = [daily](const EventGoal& goal) {
        return goal.daily != daily ? 3 : goal.ready ? 0 : goal.claimed ? 2 : 1;
    };
    eventPage =
        static_cast<int>(std::ranges::min_element(goals, {}, distance) - goals.begin()) / EventPagePlan::PageSize;
}

// `banner` is an id. The copies are stored only when the button is pressed, and the redraw then
// passes them through `Choose`.
Action Events::Show(int banner, int page) {
    return [=, this] {
        eventBanner = banner;
        eventPage = page;
        shell.Draw();
    };
}

// `snapshot` is the reply that the button was drawn from.
void Events::ClaimEvent(int snapshot, int banner, const EventGoal& goal) {
    // A button can outlast the reply it was drawn from. The claim is sent only if that reply is
    // still the current one, no other call is under way and the same banner is still on show.
    if (!session.InStation() || session.busy || session.page != "events" || snapshot != session.adoptions) return;
    if (eventSession != session.net->token || eventBanner != banner || !goal.ready || goal.claimed) return;
    courier.Call({.op = "events", .action = "claim", .text = goal.key, .arg = goal.slot, .target = banner});
}

void Events::OpenEventGoal(std::string_view kind) {
    shell.HubOpen(ErrandOf(kind).hubKey);
}

}  // namespace jichuan
