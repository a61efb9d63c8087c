/*
 * Draws the tutorial over the live page and moves it on. DrawMentor picks one layer: an
 * invitation, a banner on the result page, a hint in the fight, or the current lesson through
 * Lead. Lead asks the record for the step and its barrier, takes an anchor from the page's
 * controls, cuts it to a visible frame and shades what lies around it. The anchors must therefore
 * be set before this runs. A missing anchor or an unmet need ends following with a message, and
 * the record stays resumable.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/Trail.h"
#include "app/guide/Mentor.h"
#include "app/guide/MentorGate.h"
#include "rules/Rules.h"

namespace jichuan {
namespace {

constexpr Color kPanel{0.12526f, 0.22468f, 0.20662f};

bool ValidAnchor(const Handle<Picture>& anchor) {
    return anchor && anchor->ActiveInScene() && anchor->Interactable() && anchor->onClick;
}

}  // namespace

void Mentor::DrawMentor() {
    // Both are cleared first, so that an early return leaves no old frame for MentorTick or
    // MentorBack to act on.
    session.MentorVisible = false;
    guideAnchor = nullptr;
    if (!session.h) return StandAside();
    if (!PageIsClear()) return;

    if (welcome && session.page == "home") return MentorInvitation(false);
    // Results and fights are handled before Lead, which would end following on them because they
    // are not lesson pages.
    if (session.page == "result") return DrawResultBanner();
    if (session.page == "fight") return DrawFightHint();
    if (!mentorFinished && session.following) Lead();
    // Tested after Lead, which sets it on finding the last lesson done, so the closing sheet shows
    // in the same draw.
    if (mentorFinished) MentorInvitation(true);
}

// The guide keeps off pages that are none of its business, and waits while something else is open.
bool Mentor::PageIsClear() const {
    const std::string& page = session.page;
    if (page == "receipts" || page == "helpdesk" || page == "beyond" || page == "plans" || page == "trial")
        return false;
    if ((page == "fight" || page == "result") && session.h->mode >= FightMode::Beyond) return false;
    return !session.busy && !shell.PromptOpen() && !trail.growth.OverlayOpen() && !trail.market.MarketModal() &&
           !trail.store.StoreInfoOpen();
}

void Mentor::DrawResultBanner() {
    const Hero& h = *session.h;
    if (h.foeHp != 0) {
        if (session.following) GiveUp("引导已暂停，可先提升实力再试");
        return;
    }
    // Only the first new gate in List order gets the banner, even when one win opens several.
    for (const MentorGate& gate : MentorGate::List(h)) {
        if ((gate.bit & newlyOpen) == 0) continue;
        const char* next = !session.following ? "回山居点「指引」查看开放条件"
                           : h.stage == 2     ? "点「看山路」认识望灯塔"
                                              : "点「挑战下一关」继续过山";
        ui.Box(86, 55, 548, 107, Dark, 19);
        ui.T("新开放   " + gate.name, 98, 59, 524, 57, 35, Yellow, Mid, true);
        ui.T(next, 96, 113, 528, 43, 23, Cream);
        return;
    }
}

void Mentor::DrawFightHint() {
    if (!session.following || session.h->round > 1 || session.autoPlay) return;
    ui.Box(50, 309, 620, 73, Dark, 18);
    ui.T("先看敌招，再选招式。也可点下方自动战斗。", 62, 312, 596, 67, 25, Yellow);
}

void Mentor::Lead() {
    const std::string& page = session.page;
    const bool lessonPage = page == "home" || page == "growth" || page == "map" || page == "bag" || page == "craft";
    if (session.InParty() || !lessonPage) {
        session.following = false;
        return;
    }
    // Recorded before Next is asked, so opening the dew tab completes this lesson in the same
    // draw.
    if (page == "bag" && trail.bag.OnDewTab() && !mentor.inspected) {
        mentor.inspected = true;
        SaveMentor();
    }

    const Lesson step = mentor.Next(*session.h);
    if (step == Lesson::End) {
        mentor.paused = false;
        session.following = false;
        mentorFinished = true;
        return SaveMentor();
    }
    const std::string barrier = MentorLog::Barrier(*session.h, step);
    if (!barrier.empty()) return GiveUp(barrier + " 指引已暂停。");

    // The growth page serves for the two lessons of home.
    const std::string destination = MentorLog::Destination(step);
    const bool there = page == destination || (page == "growth" && destination == "home");
    const Pointing pointing = there ? PointAt(step) : PointAtSlot(destination);
    // Cropping reads marks[1], which stands for the brew button in this lesson; other lessons use
    // the same slot for other controls.
    const std::optional<Rect> frame = FrameOf(pointing.anchor, there && step == Lesson::Brew);
    if (!frame) return GiveUp("当前页面无法定位，指引已暂停");
    // Kept for MentorTick, which pauses the lesson if this control goes away.
    guideAnchor = pointing.anchor;
    HighlightMentor(step, *frame, pointing.hint);
}

Mentor::Pointing Mentor::PointAt(Lesson step) const {
    const Hero& h = *session.h;
    const Anchors& anchors = ui.anchors;
    const bool growth = session.page == "growth";
    switch (step) {
    case Lesson::Breath:
        return {growth ? anchors.growthAvailable : anchors.marks[0],
                fmt::format("点一下吐纳，修为增加 {}。长按可连续吐纳，移开手指就停。", Rules::Need(h) / 2)};
    case Lesson::Break:
        return {growth ? anchors.growthReady : anchors.marks[1],
                "先看消耗和提升，确认后才会突破。多出的修为可以保留。"};
    case Lesson::Cross:
        return {anchors.marks[0], fmt::format("点「挑战此关」前往{}。可手动出招，也可用自动战斗。", Rules::Place(h))};
    case Lesson::Path: return {anchors.marks[0], "点「挑战此关」通过第 2 关。获胜后回山路看看望灯塔。"};
    case Lesson::Tower: return {anchors.marks[1], "塔已开放。先提高战力再来，登塔能加快静修。"};
    case Lesson::Pack: return {anchors.mentorPackTabs[2], "点「丹露」看用途、来源和数量。查看不会消耗物资。"};
    default: return {anchors.mentorActions[1], "点药方看用料，确认后花 4 草药和 15 铜钱。破境丹在每四重突破时使用。"};
    }
}

Mentor::Pointing Mentor::PointAtSlot(std::string_view page) const {
    const auto& slots = ui.anchors.mentorSlots;
    if (page == "map") return {slots[Bars::kRoadSlot], "点底栏第二格回到山路。每卷六关，通关后可翻手记。"};
    if (page == "bag") return {slots[Bars::kBagSlot], "点「行囊」，看看一路带回的物资。"};
    if (page == "craft") return {slots[Bars::kCraftSlot], "点「工坊」，看看破境丹需要哪些材料。"};
    return {slots[Bars::kHomeSlot], "点「山居」回到村里。"};
}

// The visible part of the anchor, if that is enough to tap. Cropping leaves a recipe's own brew button outside, so that
// the player sees the cost before spending anything.
std::optional<Rect> Mentor::FrameOf(const Handle<Picture>& anchor, bool crop) const {
    const Handle<Picture>& brew = ui.anchors.marks[1];
    if (!ValidAnchor(anchor) || (crop && !ValidAnchor(brew))) return std::nullopt;
    // The frame ends 24 short of the brew button: with the button at x 560 the right edge is 536.
    const float right = crop ? std::min(720.f, brew->RectIn(ui.Root()).x - 24) : 720;
    // The margin extends the visible area above and below the 1280 page: a margin of 40 gives y
    // from -40 to 1320.
    const Rect frame = anchor->RectIn(ui.Root()).Intersect({0, -ui.Margin(), right, 1280 + 2 * ui.Margin()});
    if (frame.w < 56 || frame.h < 45) return std::nullopt;
    return frame;
}

void Mentor::HighlightMentor(Lesson step, Rect frame, std::string_view hint) {
    session.MentorVisible = true;
    const auto [x, y, w, h] = frame;
    // Four strips surround the frame and leave it open, together covering x from -1600 to 2320 and
    // y from -1600 to 2880. For y 400 and h 80 the top strip is 2000 high, and the bottom one
    // starts at 480 and is 2400 high.
    Shade(-1600, -1600, 3920, y + 1600);
    Shade(-1600, y + h, 3920, 2880 - y - h);
    Shade(-1600, y, x + 1600, h);
    Shade(x + w, y, 2320 - x - w, h);

    // The tower is shown but not entered: the hero is too weak for it yet.
    const bool lookOnly = step == Lesson::Tower && session.page == "map";
    // A blocker over the opening keeps taps from the tower; the lesson is finished by the button
    // in the panel instead.
    if (lookOnly) {
        ui.Blocker(x, y, w, h, {0.15174f, 0.22998f, 0.20486f, 0.12f});
    } else {
        ui.Box(x, y, w, 5, Yellow, 0);
        ui.Box(x, y + h - 5, w, 5, Yellow, 0);
        ui.Box(x, y, 5, h, Yellow, 0);
        ui.Box(x + w - 5, y, 5, h, Yellow, 0);
    }
    // The panel goes above a low frame and below a high one. A frame at y 700 puts it at 463, and
    // its height of 209 ends 28 above the frame; a frame at y 400 with h 80 gives max(512, 626),
    // so 626.
    DrawLessonPanel(step, y > 610 ? std::min(y - 237, 701.f) : std::max(y + h + 32, 626.f), hint, lookOnly);
}

void Mentor::DrawLessonPanel(Lesson step, float top, std::string_view hint, bool acknowledge) {
    const int number = static_cast<int>(step);
    ui.Box(40, top + 5, 640, 209, {0.12526f, 0.17351f, 0.15898f, 0.72f}, 22);
    ui.Box(40, top, 640, 209, {0.95288f, 0.90393f, 0.79313f}, 21);
    ui.Box(43, top + 3, 634, 203, kPanel, 19);
    ui.Icon(kLessons[number].art, 61, top + 19, 68);
    ui.T(fmt::format("{} / {}　{}", number + 1, kLessons.size(), kLessons[number].name), 143, top + 18, 307, 67, 31,
         Yellow, Left, true);
    ui.B("暂停", 461, top + 24, 92, 56, Stop(true), Green, 24);
    ui.B("退出", 565, top + 24, 92, 56, Stop(false), Gold, 24);
    ui.T(hint, 74, top + 90, acknowledge ? 402 : 574, 101, 26, Cream, Left);
    if (!acknowledge) return;

    const auto understood = [this] {
        // Setting towerSeen lets Done pass the tower from stage 2 without a climb, so the redraw
        // moves on to the next lesson.
        mentor.towerSeen = true;
        SaveMentor();
        shell.Draw();
    };
    ui.Box(484, top + 95, 177, 87, Yellow, 12);
    ui.Box(488, top + 99, 169, 79, kPanel, 10);
    ui.B("知道了", 495, top + 102, 152, 69, understood, Red, 29);
}

void Mentor::MentorInvitation(bool finish) {
    session.MentorVisible = true;
    Shade(-1600, -1600, 3920, 4480);
    ui.Sheet(54, 307, 612, 661);
    ui.Season(0, 82, 335, 556, 169);
    ui.Box(82, 335, 556, 169, {0.12174f, 0.22645f, 0.19604f, 0.35f}, 0);
    ui.Actor(Figure::Gu, 208, 496, 152);
    ui.T(finish ? "小试身手" : "初来山居", 283, 363, 318, 92, 54, Cream, Mid, true);
    ui.T(finish ? "七步都走过了" : "菇仔陪你走七步", 277, 444, 327, 47, 26, Yellow);
    ui.T(finish ? "望灯塔已开放，丹药也学会炼了。接下来可以查看待办，或自由探索山野。"
                : "从吐纳、突破到过山、登塔，最后亲手炼一枚破境丹。跟着金框点，花材料前由你确认。",
         104, 515, 512, 155, 28, Ink, Left);
    ui.T(finish ? "指引里能查红点原因和开放条件" : "可随时暂停，回山居点「指引」继续", 94, 682, 532, 69, 24, Gold);
    ui.T("引导可选，不影响任务奖励", 100, 885, 520, 52, 22, Gold);

    const auto goOn = [this, finish] {
        // StartMentor clears welcome itself; the other branch must clear mentorFinished, or
        // DrawMentor would show this sheet again.
        if (!finish) return StartMentor();
        mentorFinished = false;
        trail.guide.Preset(GuideBook::Tab::ToDo);
        shell.Go("guide");
    };
    // Stop(false) also clears both invitation flags through StandAside, so the sheet does not
    // return on the redraw.
    ui.B(finish ? "自由探索" : "自己逛逛", 91, 788, 252, 88, Stop(false), Green, 32);
    ui.B(finish ? "查看待办" : "跟着学", 365, 788, 257, 88, goOn, Red, 32);
}

void Mentor::Shade(float x, float y, float w, float h) {
    if (w > 0 && h > 0) ui.Blocker(x, y, w, h, {0.11468f, 0.18056f, 0.16251f, 0.66f});
}

}  // namespace jichuan
