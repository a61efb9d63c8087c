/*
 * Draws the guide page: a header, four tabs and the body of the chosen tab. Nothing drawn is kept
 * here; the chosen tab and one pager shared by the tabs are the lasting state, and buttons change
 * them and ask the shell to draw again. Lesson progress and the mask of newly opened gates are
 * read from the mentor on each draw, so marking gates as seen shows up at the next one.
 */
#include "app/guide/GuideBook.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Trail.h"
#include "app/guide/MentorGate.h"

namespace jichuan {
namespace {

// In the order of `Tab`, because Guide casts a label's index to the tab it selects.
constexpr std::array guideLabels{"跟着学", "待办", "开放", "玩法"};

// `key` is what the row's button hands to the shell's HubOpen.
struct Activity {
    const char* key;
    const char* title;
    const char* text;
};

// clang-format off
constexpr Activity kActivities[] = {
    {"home",      "吐纳与突破", "每四重突破要备破境丹。离线静修最多积累十二小时。"},
    {"map",       "过山与抉择", "每六关选择一次。遇强敌可先巡山、登塔或强化行装。"},
    {"manual",    "功法与神通", "在行囊开启山灵匣，用残页研习功法。学会神通后可搭配。"},
    {"craft",     "药圃与丹炉", "在药圃播种并采摘，开炉炼破境丹。草药和星砂可在集市购买。"},
    {"workshop",  "百工坊",     "炼丹和器作能同时开工。离线继续制作，分批领取会增长熟练度。"},
    {"roam",      "驻足山野",   "初探后选择驻足，每五分钟一刻。回山可收获物资和山印。"},
    {"canteen",   "四喜灶",     "过首关开灶。每天可招待三位食客，合口味的饭能多攒口碑。"},
    {"festival",  "四季山会",   "七日到访有礼。完成周常积攒物资，每季行旅令持续二十八天。"},
    {"arena",     "论道场",     "选择招式挑战山友，复盘战报。段位币可换材料，换季后记得领奖。"},
    {"party",     "守灯夜行",   "同一驿站的两人守灯。出招后等待同伴，离开页面仍会计时。"},
    {"trailbook", "行旅册",     "按启程、成长和回归查看目标，领取达标奖励。"},
    {"chat",      "传声",       "查看世界消息，和互相关注的山友私信。"},
    {"store",     "灯玉铺",     "查看礼契、兑换、订单与流水。测试服只有模拟订单，不扣真钱。"},
};
// clang-format on

Color PlateColor(int row) {
    return row % 2 == 0 ? Pale : Cream;
}

}  // namespace

// Sets the tab without drawing, for use before the page is shown. The pager is rewound because the
// lists differ in length and share it.
void GuideBook::Preset(Tab tab) {
    guideTab = tab;
    guideOffset.Rewind();
}

void GuideBook::MentorTab(Tab tab) {
    Preset(tab);
    shell.Draw();
}

// The key moves into the action, which runs on a later tap, long after the argument is gone.
Action GuideBook::Open(std::string key) const {
    return [this, key = std::move(key)] { shell.HubOpen(key); };
}

void GuideBook::Guide() {
    ui.Icon(Art::Lantern, 49, 175, 76);
    ui.T("提灯指引", 139, 171, 364, 82, 47, Ink, Left, true);
    const auto sync = [this] { trail.station.courier.Send("sync"); };
    ui.B("同步", 533, 183, 133, 62, sync, Green, 27);
    for (int i = 0; i < std::ssize(guideLabels); ++i) {
        const Tab tab = static_cast<Tab>(i);
        const auto choose = [this, tab] { MentorTab(tab); };
        ui.B(guideLabels[i], 44 + 160 * i, 262, 151, 67, choose, tab == guideTab ? Red : Green, 28);
    }
    // The third tab spans x 364 to 515, so this dot sits on its top right corner, the tab that
    // lists the gates.
    if (mentor.MentorNews() != 0) ui.Box(490, 256, 20, 20, Red, 10);

    switch (guideTab) {
    case Tab::Steps: return MentorSteps();
    case Tab::ToDo: return MentorToDo();
    case Tab::Unlocks: return MentorUnlocks();
    case Tab::Routes: return MentorRoutes();
    }
}

// `index` counts through the whole list while `row` is the place on this page, so plates are
// positioned by row and filled by index. Show goes first because it is what tells the pager the
// count. The fourth row ends at 976, clear of the buttons at 1006.
void GuideBook::MentorPager(int count, const std::function<void(int, Picture&)>& drawRow) {
    for (const auto [index, row] : guideOffset.Show(count, RowsPerPage)) {
        drawRow(index, ui.Box(45, 420 + 142 * row, 630, 130, PlateColor(index)));
    }
    if (guideOffset.Pages() > 1) {
        ui.B("上页", 47, 1006, 154, 76, guideOffset.Previous(shell), Green, 29);
        ui.B("下页", 518, 1006, 154, 76, guideOffset.Next(shell), Green, 29);
    }
    ui.T(guideOffset.Position(), 213, 1011, 294, 67, 27, Gold);
}

// Needs a hero in the session, as the pointer is followed unchecked.
void GuideBook::MentorSteps() {
    const Hero& h = *session.h;
    const MentorLog& record = mentor.Record();
    const Lesson step = record.Next(h);
    int done = 0;
    for (int index = 0; index < std::ssize(kLessons); ++index) {
        // Each finished lesson adds one, whatever its place, so the total is a count and not the
        // position of `step`.
        done += record.Done(h, static_cast<Lesson>(index));
        DrawLesson(index, step);
    }
    ui.Box(44, 345, 632, 84, Dark);
    ui.T("山居七步", 65, 352, 179, 67, 33, Cream, Left, true);
    // The cast avoids integer division, which would leave the gauge empty until the last lesson: 3
    // of 7 gives about 0.43.
    ui.Gauge(237, 376, 291, 23, static_cast<float>(done) / kLessons.size(), Green);
    ui.T(fmt::format("{} / {}", done, kLessons.size()), 522, 353, 132, 66, 29, Yellow);

    // A reason that blocks the current step takes the place of the usual footer.
    std::string footer = MentorLog::Barrier(h, step);
    if (footer.empty()) {
        footer = step == Lesson::End ? "七步已完成，可在待办里查看今天有什么可领。"
                                     : "跟着金框点，返回键可暂停。指引进度仅在本机记录。";
    }
    ui.T(footer, 51, 929, 620, 66, 23, Gold);

    const auto start = [this] { mentor.StartMentor(); };
    // Stopping is offered only for a paused run with lessons left. Otherwise one wide button calls
    // StartMentor, even under its label for the finished state.
    if (step != Lesson::End && record.paused) {
        const auto stop = [this] { mentor.StopMentor(false); };
        ui.B("结束跟随", 49, 1004, 211, 80, stop, Green, 29);
        ui.B("继续跟随", 277, 1004, 395, 80, start, Red, 33);
    } else {
        ui.B(step == Lesson::End ? "查看待办" : "跟着学", 48, 1004, 624, 80, start, Red, 33);
    }
}

void GuideBook::DrawLesson(int index, Lesson current) {
    const Lesson lesson = static_cast<Lesson>(index);
    const bool next = lesson == current;
    const bool done = mentor.Record().Done(*session.h, lesson);
    // The seventh row has y 861 and its plate ends at 920, just above the footer at 929.
    const float y = 447 + 69 * index;
    const Action follow = [this] { mentor.StartMentor(); };
    ui.Tap(ui.Box(44, y - 4, 632, 63, next ? Green : PlateColor(index), 13),
           next ? follow : Link(MentorLog::Destination(lesson)));
    ui.Icon(kLessons[index].art, 58, y, 54);
    ui.T(kLessons[index].name, 124, y - 2, 325, 58, 29, next ? Cream : Ink, Left, true);
    // The first match wins: a finished lesson says so even if it is current, and the paused state
    // matters only for the current one.
    const char* status = done ? "已达成" : !next ? "查看 >" : mentor.Record().paused ? "继续 >" : "下一步 >";
    ui.T(status, 450, y - 2, 201, 58, 25, done ? Green : next ? Yellow : Gold, Right);
}

void GuideBook::MentorUnlocks() {
    std::vector<MentorGate> gates = MentorGate::List(*session.h);
    // A bit mask, read once so that sorting, drawing and the button agree on what is new.
    const int pending = mentor.MentorNews();
    const auto rank = [pending](const MentorGate& gate) {
        // New gates come first, then open ones, then closed ones, with the bit breaking ties. If 4
        // is pending, gate 4 ranks (0, 4), an open gate 1 ranks (1, 1) and a closed gate 2 ranks
        // (2, 2). The tie-break matters because std::sort does not keep the order of equals.
        return std::pair((gate.bit & pending) != 0 ? 0 : gate.open ? 1 : 2, gate.bit);
    };
    std::sort(gates.begin(), gates.end(), [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });

    int visible = 0;  // the new gates on this page
    // Runs before the heading is drawn, since the callback fills `visible` and that decides
    // whether the button appears.
    MentorPager(std::ssize(gates), [&](int index, Picture& plate) {
        visible |= gates[index].bit & pending;
        DrawGate(gates[index], plate, (gates[index].bit & pending) != 0);
    });

    const auto open = std::count_if(gates.begin(), gates.end(), [](const MentorGate& gate) { return gate.open; });
    const std::string heading = fmt::format("已开放 {} / {}", open, gates.size());
    if (visible == 0) {
        ui.T(heading + "   ·   只记录已看的提示", 55, 344, 603, 64, 25, Gold);
        return;
    }
    // Only the gates drawn on this page are marked. With six new ones, the first page marks four;
    // the redraw rewinds to the first page, where the other two now lead the list.
    const auto markPage = [this, visible] {
        mentor.MarkSeen(visible);
        MentorTab(Tab::Unlocks);
    };
    ui.T(heading, 55, 344, 341, 64, 25, Gold);
    ui.B("本页已看", 424, 349, 242, 56, markPage, Green, 25);
}

void GuideBook::DrawGate(const MentorGate& gate, Picture& plate, bool fresh) {
    const float y = plate.Position().y;
    ui.Icon(gate.icon, 57, y + 24, 80);
    ui.T(gate.name, 148, y + 8, 332, 57, 32, Ink, Left, true);
    ui.T(gate.hint, 149, y + 59, 320, 63, 22, Gold, Left);
    // Returning here leaves the plate of a closed gate without a tap action.
    if (!gate.open) {
        ui.T("未开放", 487, y + 34, 158, 61, 25, Gold);
        return;
    }
    // The gate is copied because the reference points into a vector that is gone once
    // MentorUnlocks returns.
    const auto visit = [this, gate] { VisitGate(gate); };
    ui.Tap(plate, visit);
    ui.B(fresh ? "新开放 >" : "已开放 >", 484, y + 31, 169, 68, visit, fresh ? Red : Green, 25);
}

// `arg` is read according to the route: a recipe, a roaming route or a night tier. The recipe is
// set before Go so that it is in place when the page opens.
void GuideBook::VisitGate(const MentorGate& gate) {
    mentor.MarkSeen(gate.bit);
    if (gate.route == "workshop") trail.workshop.PresetRecipe(gate.arg);
    shell.Go(gate.route);
    // The picks follow Go and test the session's page, so they are made only if that page is the
    // current one. A roaming route is picked only while `pending` is negative.
    if (session.page == "roam" && session.h->roam.pending < 0) trail.roaming.PickRoute(gate.arg);
    if (session.page == "party") trail.night.PickTier(gate.arg);
}

void GuideBook::MentorRoutes() {
    ui.T("玩法与去向   ·   点前往查看详情", 53, 343, 615, 66, 25, Gold);
    // Rows follow the order of the table, and the page count comes from its size, so a new entry
    // needs no change here.
    MentorPager(std::ssize(kActivities), [this](int index, Picture& plate) {
        const float y = plate.Position().y;
        const Activity& activity = kActivities[index];
        ui.T(activity.title, 64, y + 4, 435, 44, 29, Ink, Left, true);
        ui.T(activity.text, 64, y + 48, 438, 70, 21, Gold, Left);
        ui.B("前往", 526, y + 30, 126, 65, Open(activity.key), Green, 26);
    });
}

}  // namespace jichuan
