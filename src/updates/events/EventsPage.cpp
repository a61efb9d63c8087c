/*
 * Draws the events page from the current reply and the plan that `Choose` returns. Without a login
 * or any event it shows a notice instead; otherwise header, banner, goals and pager follow from
 * top to bottom. The plan supplies wording and positions, while each goal's own state decides
 * which button it gets. `Choose` must run before the pager is drawn, because the pager reads the
 * page number stored there.
 */
#include <fmt/core.h>

#include "base/Days.h"
#include "ui/LoginLink.h"
#include "updates/events/Events.h"

namespace jichuan {
namespace {

constexpr float kTrack = 354;

}  // namespace

float EventFill(int have, int need) {
    // A goal that needs nothing counts as complete, and the division below is avoided.
    if (need <= 0) return kTrack;
    // At least 5 wide, so that slight progress can be seen: 1 of 100 would be 3.54 and becomes 5,
    // while 3 of 10 gives 106.2. Progress beyond the need stops at the full track.
    return have > 0 ? std::clamp(kTrack * have / need, 5.0f, kTrack) : 0;
}

void Events::EventsPage() {
    // This copy keeps the reply alive while the references below point into it.
    const std::shared_ptr<const Reply> net = session.net;
    if (!net || !net->events || net->events->list.empty()) {
        DrawHeader(kTitle);
        return net ? DrawNothingOn() : DrawSignIn();
    }

    const EventsView& view = *net->events;
    const EventPagePlan plan = Choose(view.list);
    const EventBanner& banner = view.list[plan.index];
    DrawHeader(plan.title);
    DrawBanner(view.list, plan);
    ui.T(plan.hint, 48, 441, 444, 45, 22, Gold, Left);
    ui.T(fmt::format("本场可领 {} 份", banner.pending), 492, 441, 180, 45, 22, Red, Right);
    // Counts through all the banner's goals, not only this page's: page 1 starts at 5. The planner
    // gives one row per goal on the page, so the position stays within the list.
    int position = plan.page * EventPagePlan::PageSize;
    for (const EventPagePlan::Row& row : plan.rows) DrawGoal(banner, position++, row);
    DrawPager(banner, view.pending);
}

void Events::DrawHeader(std::string_view title) {
    ui.Icon(Art::Lantern, 48, 176, 74);
    ui.T(title, 130, 177, 234, 75, 48, Ink, Left, true);
    ui.B("四季山会", 376, 184, 159, 61, Link("festival"), Green, 25);
    ui.B("刷新", 548, 184, 124, 61, Link("events"), Green, 26);
}

void Events::DrawSignIn() {
    ui.Icon(Art::Event, 264, 354, 192);
    ui.T("点灯赴山会", 50, 568, 620, 86, 54, Ink, Mid, true);
    ui.T("登录山间驿站，参加限时任务，收取盛会礼。", 55, 673, 610, 72, 27, Gold);
    ui.B("去登录", 180, 814, 360, 86, LoginLink(shell));
}

void Events::DrawNothingOn() {
    ui.Icon(Art::FestivalLamp, 264, 381, 192);
    // Called only when there is a reply. Missing events and an empty list get different words.
    ui.T(session.net->events ? "眼下没有正在举行的盛会" : "请先将驿站更新到 1.2 版", 50, 611, 620, 77, 34, Ink);
    ui.B("去四季山会", 180, 790, 360, 86, Link("festival"));
}

void Events::DrawBanner(const std::vector<EventBanner>& banners, const EventPagePlan& plan) {
    const EventBanner& banner = banners[plan.index];
    ui.Box(44, 266, 632, 172, Pale);
    // With a single banner both neighbours would be the banner itself, so the arrows are left out
    // and the title takes their room.
    if (banners.size() > 1) {
        ui.B("上一场", 53, 278, 109, 56, Show(banners[plan.previous].id, 0), Green, 23);
        ui.B("下一场", 558, 278, 109, 56, Show(banners[plan.following].id, 0), Green, 23);
        ui.T(banner.title, 168, 271, 384, 66, 39, Red, Mid, true);
    } else {
        ui.T(banner.title, 58, 271, 604, 66, 40, Red, Mid, true);
    }
    ui.T(banner.text, 57, 335, 606, 57, 23, Ink);
    const std::string ends = FairTime(banner.ends, "MM-dd HH:mm:ss");
    ui.T(fmt::format("第 {} / {} 场    ·    北京时间 {} 截止", plan.index + 1, banners.size(), ends), 55, 393, 610, 39,
         22, Green);
}

void Events::DrawGoal(const EventBanner& banner, int position, const EventPagePlan::Row& row) {
    const EventGoal& goal = banner.goals[position];
    // The slot on the page sets the height: position 7 is slot 2, at 490 + 210 = 700.
    const float y = 490 + 105 * (position % EventPagePlan::PageSize);
    ui.Box(44, y, 632, 97, position % 2 == 0 ? Cream : Pale);
    ui.Icon(goal.icon, 55, y + 12, 72);
    ui.T(row.prefix + goal.label, 137, y + 3, 223, 43, 25, Ink, Left);
    ui.T(fmt::format("{} / {}", goal.have, goal.need), 361, y + 4, 133, 41, 23, Green, Right);
    ui.Box(138, y + 46, kTrack, 5, {0.929f, 0.906f, 0.850f}, 2);
    const float fill = EventFill(goal.have, goal.need);
    if (fill > 0) ui.Box(138, y + 46, fill, 5, goal.ready ? Red : Green, 2);
    ui.T(goal.prize, 138, y + 52, 361, 41, 22, Gold, Left);

    // The branch follows the goal, not `row.action`; the row contributes only its words.
    if (goal.claimed) {
        ui.T(row.text, 511, y + 16, 147, 65, 25, Green);
    } else if (goal.ready) {
        // Everything is captured by value, because the reply may have been replaced by the time of
        // the press. `drawn` lets `ClaimEvent` notice that.
        const Action claim = [this, drawn = session.adoptions, id = banner.id, goal] { ClaimEvent(drawn, id, goal); };
        ui.B(row.text, 511, y + 16, 147, 65, claim, Red, 28);
    } else {
        const Action visit = [this, kind = goal.kind] { OpenEventGoal(kind); };
        ui.B(row.text, 511, y + 16, 147, 65, visit, Green, 25);
    }
}

// `pending` is the count of the whole view, unlike the banner's own count shown above the goals.
void Events::DrawPager(const EventBanner& banner, int pending) {
    const int last = LastPage(banner);
    // `eventPage` equals the plan's page here, already brought into range. It counts from 0 and is
    // shown from 1.
    if (eventPage > 0) ui.B("上一页", 53, 1030, 168, 62, Show(banner.id, eventPage - 1), Green, 24);
    if (eventPage < last) ui.B("下一页", 499, 1030, 168, 62, Show(banner.id, eventPage + 1), Green, 24);
    ui.T(fmt::format("{} / {} 页    ·    共 {} 份可领", eventPage + 1, last + 1, pending), 227, 1030, 266, 62, 23, Ink);
}

}  // namespace jichuan
