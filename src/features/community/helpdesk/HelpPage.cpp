// The help desk's views: the list of threads, one thread, and the form of a letter.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "base/Text.h"
#include "features/community/helpdesk/HelpDesk.h"
#include "station/StationAddress.h"
#include "station/Times.h"

namespace jichuan {
namespace {

// Top edge of the bottom button row. The list, the open thread and the form all place their
// buttons by it, so the main button stays at one height as the view changes.
constexpr float kButtons = 1148;
// Counted in UTF-16 units, with the sender's prefix and the closing ellipsis included.
constexpr int kLongestPreview = 22;

// Any state beyond the three named ones reads as closed. That holds because ValidThread has
// already turned away states that are neither one of these three nor closed.
const char* HelpState(const HelpThread& thread) {
    if (thread.state == "open") return "待受理";
    if (thread.state == "working") return "处理中";
    return thread.state == "replied" ? "已回复" : "已结单";
}

// A thread without a reference is titled by its kind. The index is in range because ValidThread
// keeps the kind between 1 and HelpKind::Last.
std::string HelpRef(const HelpThread& thread) {
    return thread.reference.empty() ? fmt::format("{}咨询", HelpKinds[thread.kind]) : thread.reference;
}

// An empty message list must be caught before back() is called. ValidThread allows it only for a
// closed thread. The length is measured with the prefix: a staff message of 30 units makes a line
// of 34, which is cut to 21 and given an ellipsis, so 22 in all.
std::string Preview(const HelpThread& thread) {
    if (thread.messages->empty()) return "结单已满 30 天，正文已隐藏";
    const HelpMessage& last = thread.messages->back();
    const std::string line = (last.staff ? "客服  " : "我  ") + last.body;
    return Utf16Length(line) > kLongestPreview ? Utf16Cut(line, kLongestPreview - 1) + "…" : line;
}

// Serves only the kinds that need no record. DrawAttachment handles orders and receipts before it
// gets here.
const char* WhatToWrite(int kind) {
    if (kind == HelpKind::Connection) return "请说明所用设备、网络和大致时间。";
    return kind == HelpKind::Suggestion ? "希望怎样改进过山路上的体验？" : "请说明具体页面和遇到的情况。";
}

// Counts in UTF-16 units, the measure ValidMessage also uses, so a character outside the basic
// plane counts as two.
std::string Counter(std::string_view draft) {
    return fmt::format("{} / {}", Utf16Length(draft), HelpLimits::kLongestBody);
}

}  // namespace

// The order of the branches matters. The views below read `help` without checking it, so the
// waiting page comes first. The form comes before the thread because both apply while a thread is
// being added to; a null thread then tells HelpCompose that the letter is new.
void HelpDesk::HelpPage() {
    DrawFrame();
    if (!help || helpCovered) {
        // A failed first load leaves `help` empty, so its error has to appear here, beside the
        // button that tries again.
        ui.T(helpError.empty() ? "正在取信…" : helpError, 60, 560, 600, 180, 29, Ink);
        ui.B("重新取信", 194, 780, 332, 101, Refreshing(), Green, 32);
    } else if (writingHelp) {
        HelpCompose(CurrentHelp());
    } else if (const HelpThread* thread = CurrentHelp()) {
        HelpConversation(*thread);
    } else {
        HelpList();
    }
}

void HelpDesk::DrawFrame() {
    // Reaches 1000 units past the page on every side, so that no bare edge shows around it.
    ui.Box(-1000, -1000, 2720, 3280, C(0xF8F1E3), 0);
    ui.B("返回", 14, 12, 124, 84, Back(), Green, 29);
    ui.T("山间信访", 152, 10, 240, 86, 48, Ink, Left, true);
    ui.T(fmt::format("{}   #{}", WorldName(session.net->world), session.net->id), 396, 14, 294, 42, 25, Green, Right);
    ui.T("驿站客服  ·  北京时间", 396, 56, 294, 38, 22, Gold, Right);

    // One painting holds two bands, from 0.006 to 0.494 and from 0.506 to 0.994. The small margins
    // keep each band clear of its neighbour and of the edge. The second one is for writing.
    const float band = writingHelp ? 0.506f : 0.006f;
    ui.Raw(ui.ReadPainting("helpdesk"), 0, 104, 720, 232, {0, band, 1, 0.488f});
    ui.StoreLine(336, 0, 720);
}

// An error takes over the whole line and is red whatever ink was asked for, so the usual hint is
// hidden until helpError is cleared.
void HelpDesk::DrawHint(std::string_view otherwise, Color ink, float y, float height) {
    ui.T(helpError.empty() ? otherwise : helpError, 40, y, 640, height, 25, helpError.empty() ? ink : Red);
}

void HelpDesk::DrawMainButton(std::string_view label, Action tap, Color color) {
    ui.B(label, 194, kButtons, 332, 101, std::move(tap), color, 34);
}

// The action looks up the state when it is tapped, so every view can share it.
Action HelpDesk::Refreshing() {
    return [this] { RefreshHelp(); };
}

// --- The list ---

void HelpDesk::HelpList() {
    DrawTab(false, 36);
    DrawTab(true, 262);
    ui.QuietLink("取回信", 540, 356, 150, 86, Refreshing());
    ui.StoreLine(452);
    DrawThreads();

    // When no letter may be written, HelpLimit supplies the reason in place of the usual warning.
    DrawHint(CanWriteHelp() ? "请勿填写口令、恢复码或联系方式。" : HelpLimit(), Green, 1068, 76);
    // A copy that may be out of date comes first: quota and open threads can't be relied on until
    // the station has answered again.
    if (helpReload) {
        DrawMainButton("重新取信", Refreshing());
    } else if (CanWriteHelp()) {
        DrawMainButton("写一封信", [this] { BeginHelp(); });
    } else {
        DrawMainButton("查看处理中", ShowingTab(false), Green);
    }
}

// The station sends only the number of open threads, and the closed ones are the remainder: 5 rows
// with 2 active show 3. ValidHelp has checked that `active` agrees with the rows, so the remainder
// can't be negative.
void HelpDesk::DrawTab(bool archive, float x) {
    const std::vector<HelpThread>& rows = *help->rows;
    const bool shown = archive == helpArchive;
    const std::string label =
        archive ? fmt::format("已结单  {}", std::ssize(rows) - help->active) : fmt::format("处理中  {}", help->active);
    ui.B(label, x, 361, 210, 76, ShowingTab(archive), shown ? Red : Green, 30);

    // The dot marks unread threads on the tab that is not shown. On the shown tab the rows
    // themselves say so.
    const auto news = [archive](const HelpThread& row) { return row.unread && IsClosed(row) == archive; };
    if (!shown && std::ranges::any_of(rows, news)) ui.Box(x + 190, 372, 13, 13, Red, 6.5f);
}

void HelpDesk::DrawThreads() {
    // Holds pointers into `help`, good for this drawing only. The indexes used below count within
    // this filtered list, not within help->rows.
    std::vector<const HelpThread*> threads;
    for (const HelpThread& row : *help->rows) {
        if (IsClosed(row) == helpArchive) threads.push_back(&row);
    }
    // Doesn't return: with no threads the loop further down draws nothing, but the line about the
    // quota or the archive is still wanted.
    if (threads.empty()) {
        ui.Icon(Art::Lantern, 285, 540, 150);
        ui.T(helpArchive ? "还没有结单的信" : "没有待处理的信", 60, 710, 600, 76, 40, Ink, Mid, true);
        ui.T(
            helpArchive ? "结单后可查最近十二封信。" : "遇到难题，写封信给驿站。\n也可以从模拟订单或回执旁点「咨询」。",
            60, 795, 600, 100, 26, Gold);
    }

    const Pager::Layout layout{.size = 4, .top = 462, .step = 133, .y = 1000};
    const int count = static_cast<int>(threads.size());
    const auto row = [&](int index, float y) { DrawThreadRow(*threads[index], y); };
    // Only a fifth thread brings in the pager. Up to four rows start at 462, 595, 728 and 861, and
    // the last ends at 990, just above the line at layout.y.
    if (count > layout.size) return helpSheet.Rows(*this, count, layout, row);

    for (int index = 0; index < count; ++index) row(index, layout.top + layout.step * index);
    ui.T(helpArchive ? "最近十二封  ·  结单后正文保留 30 天"
                     : fmt::format("今日还可写 {} 封新信    ·    同时处理上限 3 封", help->quota),
         40, layout.y, 640, 66, 24, Gold);
}

void HelpDesk::DrawThreadRow(const HelpThread& thread, float y) {
    ui.T(fmt::format("#{}   {}", thread.id, HelpRef(thread)), 50, y + 2, 470, 48, 30, Ink, Left);
    // Unread news outranks the state, so a closed thread with an unread answer still shows as
    // news.
    ui.T(thread.unread ? "有回信" : HelpState(thread), 530, y + 4, 140, 44, 26, thread.unread ? Red : Green, Right);
    ui.T(Preview(thread), 50, y + 50, 585, 40, 25, Ink, Left);
    ui.T(SlipTime(thread.updated), 50, y + 90, 300, 34, 22, Gold, Left);
    ui.InkArrow(652, y + 72, false, Gold);
    ui.StoreLine(y + 129);
    // The id is captured by value because `thread` refers into `help`, which a reply may replace
    // before the tap comes.
    ui.TapArea(36, y, 648, 129, [this, id = thread.id] { ShowThread(id); });
}

// --- One thread ---

void HelpDesk::HelpConversation(const HelpThread& thread) {
    ui.T(fmt::format("#{}  {}", thread.id, HelpRef(thread)), 46, 350, 400, 70, 31, Ink, Left);
    ui.T(HelpState(thread), 450, 350, 120, 70, 26, Red, Right);
    ui.QuietLink("刷新", 580, 345, 112, 80, Refreshing());
    DrawMessages(*thread.messages);

    const int own = OwnMessages(thread);
    // Closed is tested first: a closed thread can also have used up its messages, and then only
    // the closing matters.
    const std::string footer = IsClosed(thread) ? "信已结单，30 天内可查正文。"
                               : own >= HelpLimits::kOwnMessages
                                   ? "已写满六条，可等候回信或结单。"
                                   : fmt::format("已写 {} / 6 条    ·    结单后无法追加", own);
    DrawHint(footer, Gold, 1068, 76);
    DrawThreadButtons(thread);
}

void HelpDesk::DrawMessages(const std::vector<HelpMessage>& messages) {
    const int count = static_cast<int>(messages.size());
    if (messages.empty()) ui.T("结单已满 30 天，正文已隐藏。", 60, 620, 600, 120, 28, Gold);

    // Show comes before the page checks below, because FollowThread opens the pager at kLastPair,
    // which may lie past the end. The two places start at 430 and 714, and the second box ends at
    // 986, above the page links. `i` counts through the whole thread, so the number shown doesn't
    // restart on each page.
    for (const auto [i, place] : helpPair.Show(count, 2)) {
        const HelpMessage& message = messages[i];
        const float y = 430 + 284 * place;
        ui.Box(36, y, 648, 272, message.staff ? Pale : Cream);
        ui.T(fmt::format("{}   ·   第 {} 条", message.staff ? "驿站客服" : "我的信", i + 1), 56, y + 6, 400, 48, 25,
             message.staff ? Red : Green, Left);
        ui.T(SlipTime(message.at), 464, y + 6, 200, 48, 22, Gold, Right);
        ui.T(message.body, 56, y + 58, 608, 208, 26, Ink, Align::UpperLeft);
    }

    if (!helpPair.OnFirstPage()) ui.QuietLink("前两条", 36, 994, 150, 74, helpPair.Previous(shell));
    ui.T(fmt::format("第 {} 页   ·   共 {} 条", helpPair.Position(), count), 190, 994, 340, 74, 24, Gold);
    if (!helpPair.OnLastPage()) ui.QuietLink("后两条", 534, 994, 150, 74, helpPair.Next(shell));
}

void HelpDesk::DrawThreadButtons(const HelpThread& thread) {
    // With a copy that may be stale, refreshing is the only offer: closing, marking and adding
    // would all act on a version the station may have left behind.
    if (helpReload) return DrawMainButton("刷新信件", Refreshing());

    const Action leave = [this] { HelpBack(); };
    const Action write = [this] { BeginHelp(); };
    const Action markSeen = [this] { SendHelp("seen"); };
    // Closing can't be undone from here, so it asks first. The id is captured by value, as the
    // question may outlive this drawing.
    const Action askToClose = [this, id = thread.id] {
        shell.Ask("确认结单？", fmt::format("信件 #{} 将移入已结单，不能继续补充。结单不会改变角色资产。", id),
                  "确认结单", Art::Lantern, [this] { SendHelp("close"); });
    };
    // A closed thread that has been read has nothing left to do but leave. A closed one with news
    // goes on, to get the button that marks it as read.
    if (IsClosed(thread) && !thread.unread) return DrawMainButton("返回信簿", leave, Green);

    if (!IsClosed(thread)) ui.B("结单", 24, kButtons, 177, 101, askToClose, Green, 32);
    if (thread.unread) ui.B("标为已读", 211, kButtons, 219, 101, markSeen, Green, 32);
    if (IsClosed(thread) || OwnMessages(thread) >= HelpLimits::kOwnMessages) {
        ui.B("返回信簿", 440, kButtons, 256, 101, leave, Green, 32);
    } else {
        // A draft can outlive its form: FollowThread puts the form away when news arrives but
        // keeps the text, and this button then leads back to it.
        ui.B(helpDraft.empty() ? "补充说明" : "继续写", 440, kButtons, 256, 101, write, Red, 33);
    }
}

// --- The form ---

void HelpDesk::HelpCompose(const HelpThread* thread) {
    ui.T(helpReview ? "寄出前核对" : thread ? "补充说明" : "写给驿站", 46, 350, 300, 76, 42, Ink, Left, true);
    ui.T(thread ? fmt::format("信件 #{}", thread->id) : fmt::format("今天还可写 {} 封新信", help->quota), 360, 350, 314,
         76, 25, Gold, Right);
    DrawKinds(thread);
    // Until a record is chosen, neither the editor nor the bottom buttons are drawn, so such a
    // letter can't be sent without one.
    if (!DrawAttachment()) return;

    if (helpReview) {
        ui.Box(36, 590, 648, 290, Cream);
        // Shows the draft without its outer spaces, while helpDraft itself stays as typed for
        // further editing.
        ui.T(Trim(helpDraft), 56, 606, 608, 260, 26, Ink, Align::UpperLeft);
        ui.T("客服可见  ·  结单后正文保留 30 天", 46, 890, 628, 76, 24, Green);
    } else {
        DrawEditor();
    }
    DrawHint("请勿写入口令、恢复码和联系方式。\n客服不会要求转账或索取凭证。", Gold, 1000, 120);

    const Action review = [this] { Review(); };
    // Whether the letter is new or an addition is settled at drawing time, from the thread this
    // form was drawn for.
    const Action send = [this, adding = thread != nullptr] { SendHelp(adding ? "append" : "create"); };
    ui.B(helpReview ? "再改改" : "取消", 24, kButtons, 325, 101, Back(), Green, 32);
    if (helpReload) {
        ui.B("刷新信件", 364, kButtons, 332, 101, Refreshing(), Red, 33);
    } else {
        // Sending takes two taps: the first has the draft checked, the second confirms. HelpFailed
        // clears helpReview, so after a failure the letter must pass both again.
        ui.B(helpReview ? "确认寄出" : "核对信件", 364, kButtons, 332, 101, helpReview ? send : review, Red, 33);
    }
}

void HelpDesk::DrawKinds(const HelpThread* thread) {
    // The kind can be chosen only for a new letter that isn't under review. An addition keeps to
    // its thread, and a reviewed letter must not change before it is sent.
    if (thread || helpReview) {
        const std::string place = thread ? fmt::format("补充至 #{}", thread->id) : "新信";
        ui.T(fmt::format("{}  ·  {}", At(HelpKinds, helpKind, ""), place), 46, 432, 628, 76, 28, Green, Left);
    } else {
        for (int kind = HelpKind::Play; kind <= HelpKind::Last; ++kind) {
            const Action choose = [this, kind] { ChooseKind(kind); };
            // Kinds count from 1, so kind 1 stands at x 43 and kind 2 at 172, with 11 units
            // between the buttons.
            ui.B(HelpKinds[kind], 43 + 129 * (kind - 1), 432, 118, 76, choose, kind == helpKind ? Red : Green, 28);
        }
    }
    ui.StoreLine(516);
}

// False when the letter cannot be written before its record has been chosen.
bool HelpDesk::DrawAttachment() {
    const bool order = helpKind == HelpKind::Order;
    if (!order && helpKind != HelpKind::Receipt) {
        ui.T(WhatToWrite(helpKind), 46, 526, 628, 56, 25, Gold, Left);
        return true;
    }
    // Zero means that no record has been chosen yet.
    if (helpRef != 0) {
        ui.T(fmt::format("{}{}", order ? "关联模拟订单  #" : "关联驿站回执  ·  卷 ", helpRef), 46, 526, 628, 56, 25,
             Green, Left);
        return true;
    }
    const Action find = [this] { FindAttachment(); };
    ui.T(order ? "在模拟订单旁点「咨询」" : "点开一笔回执，选择「咨询此笔」", 46, 630, 628, 80, 32, Ink);
    ui.T("只关联你在本驿站的记录。\n咨询不会触发退款或补发。", 46, 725, 628, 110, 26, Gold);
    ui.B(order ? "去选订单" : "去选回执", 194, 880, 332, 101, find, Red, 33);
    return false;
}

// Typing must not rebuild the page, or the field would lose its focus.
void HelpDesk::DrawEditor() {
    const Handle<Label> counter = ui.T(Counter(helpDraft), 50, 890, 200, 76, 24, Gold, Left);
    const auto type = [this, counter](const std::string& text) {
        helpDraft = text;
        // The handle is tested because a redraw may have removed the label while the field still
        // reports text.
        if (counter) counter->SetText(Counter(text));
    };
    InputField& field =
        ui.Field(helpDraft, "写下你的问题，4 至 120 个字", 36, 590, 648, 290, type, false, HelpLimits::kLongestBody);
    field.TextLabel().SetStyle({.size = 26, .align = Align::UpperLeft});
    field.Placeholder().SetStyle({.size = 26, .align = Align::UpperLeft});
    // The same 608 by 260 area and type size as the review, so the lines break alike in both.
    field.SetTextArea({18, 14, 608, 260});
    field.SetWraps(true);
    field.SetColor(Cream);

    ui.QuietLink("填入示例", 376, 888, 180, 80, [this] { FillExample(); });
    ui.QuietLink("清空", 566, 888, 118, 80, [this] { SetDraft(""); });
}

}  // namespace jichuan
