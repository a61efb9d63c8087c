// What the player does at the help desk.
#include "features/community/helpdesk/HelpDesk.h"

#include <algorithm>

#include "base/Table.h"
#include "base/Text.h"

namespace jichuan {
namespace {

// Indexed by helpKind, so the order has to follow the numbers of HelpKind.
constexpr std::array HelpExamples{
    "",
    "如何领取离线收益？",
    "请帮我核对这笔模拟订单的到账情况。",
    "请帮我核对这次操作的物资变化。",
    "打开公告时没有收到回信，请帮我核对。",
    "希望能在百事里自选常用入口。",
};

}  // namespace

// The pointer leads into the loaded rows and holds only until they are replaced. Null also when
// the id is not among them, as on the list view.
const HelpThread* HelpDesk::CurrentHelp() const {
    if (!help) return nullptr;
    const auto found = std::ranges::find(*help->rows, helpId, &HelpThread::id);
    return found == help->rows->end() ? nullptr : &*found;
}

// Needs a loaded desk. Both limits apply: too many open threads or a spent quota each stop a new
// letter.
bool HelpDesk::CanWriteHelp() const {
    return help->active < HelpLimits::kOpenThreads && help->quota > 0;
}

const char* HelpDesk::HelpLimit() const {
    // Meant for when CanWriteHelp is false. With both limits reached the open threads are named,
    // since waiting for tomorrow would not help.
    return help->active < HelpLimits::kOpenThreads ? "今日新信已满，明日可再写。"
                                                   : "已有三封处理中，可在原信补充说明。";
}

void HelpDesk::OpenHelp(int kind, int attachment) {
    if (!session.HasHelp()) return shell.Tell("请将驿站升级至 1.17 版");
    if (session.page != "helpdesk") shell.ChangeRoute("helpdesk");
    session.page = "helpdesk";
    DropHeldLetter();
    ResetHelp();
    // Set after ResetHelp, which clears the draft along with its kind and attachment.
    helpKind = kind;
    helpRef = attachment;
    writingHelp = kind != HelpKind::None;
    RefreshHelp();
}

void HelpDesk::RefreshHelp() {
    helpError.clear();
    // Draws first, so the page responds before the answer arrives.
    shell.Draw();
    if (session.net) courier.Call({.op = "helpdesk", .action = "show", .world = session.net->world});
}

void HelpDesk::ResetHelp() {
    if (session.net) session.net->helpDesk.reset();
    help.reset();
    helpId = 0;
    helpPair.Rewind();
    helpSheet.Rewind();
    helpError.clear();
    helpArchive = helpReload = helpCovered = false;
    ClearDraft();
}

// Leaves helpId alone, so a thread that is open stays on view.
void HelpDesk::ClearDraft() {
    writingHelp = helpReview = false;
    helpDraft.clear();
    helpDraftId = helpKind = helpRef = 0;
}

void HelpDesk::Cover() {
    shell.ClosePrompt();
    helpReview = false;
    // Blocks SendHelp until ResetHelp lifts it. The draft itself is kept.
    helpCovered = true;
    helpError.clear();
    shell.Draw();
}

void HelpDesk::Resume() {
    Cover();
    RefreshHelp();
}

// On its last two messages; 0 goes back to the list.
void HelpDesk::ShowThread(int id) {
    helpId = id;
    helpPair.Open(kLastPair);
    helpError.clear();
    shell.Draw();
}

Action HelpDesk::ShowingTab(bool archive) {
    return [this, archive] {
        helpArchive = archive;
        helpSheet.Rewind();
        shell.Draw();
    };
}

// An addition to the current thread or, without one, a new letter.
void HelpDesk::BeginHelp() {
    const HelpThread* thread = CurrentHelp();
    // The limits hold for new letters only; an addition to an existing thread skips them.
    if (!thread && !CanWriteHelp()) return shell.Tell(HelpLimit());

    const int id = thread ? thread->id : 0;
    // A draft belongs to one thread, or to 0 for a new letter. Text begun for thread 12 survives a
    // return to 12 but is dropped when writing starts on 15.
    if (helpDraftId != id) ClearDraft();
    helpKind = thread ? thread->kind : HelpKind::Play;
    helpRef = thread ? thread->refId : 0;
    helpDraftId = id;
    writingHelp = true;
    helpError.clear();
    shell.Draw();
}

void HelpDesk::ChooseKind(int kind) {
    if (kind == helpKind) return;
    helpKind = kind;
    // The attachment is a record of the former kind and would not fit the new one.
    helpRef = 0;
    helpError.clear();
    shell.Draw();
}

void HelpDesk::FillExample() {
    if (!helpDraft.empty()) return shell.Tell("请先清空文字，避免覆盖草稿。");
    SetDraft(CurrentHelp() ? "能再说明一下核对的步骤吗？" : At(HelpExamples, helpKind, ""));
}

void HelpDesk::SetDraft(std::string text) {
    helpDraft = std::move(text);
    helpError.clear();
    shell.Draw();
}

void HelpDesk::Review() {
    const LetterFault fault = CheckLetter(helpDraft);
    // These two faults only bring up a message and leave the page as it is. Other faults are
    // written on the page, and a sound letter goes on to the review step.
    if (fault == LetterFault::TooShort || fault == LetterFault::NotPlain) return shell.Tell(Explain(fault));
    helpReview = fault == LetterFault::None;
    helpError = Explain(fault);
    shell.Draw();
}

void HelpDesk::SendHelp(const std::string& action) {
    if (session.busy || !help || helpReload || helpCovered) return;

    Request request{.op = "helpdesk", .action = action, .world = session.net->world};
    // A new letter carries its kind and attachment; the other actions need a current thread, and
    // send its version as last loaded.
    if (action == "create") {
        request.path = helpKind;
        request.target = helpRef;
    } else if (const HelpThread* thread = CurrentHelp()) {
        request.target = thread->id;
        request.arg = thread->version;
    } else {
        return;
    }
    if (action == "create" || action == "append") request.text = Trim(helpDraft);
    courier.Call(std::move(request));
}

// The record's own page leads back here, with it attached.
void HelpDesk::FindAttachment() {
    // The kind is captured now because the action may run later, from the prompt. Orders are
    // preset before the page opens.
    const Action leave = [this, order = helpKind == HelpKind::Order] {
        if (order) presetOrders();
        shell.Go(order ? "store" : "receipts");
    };
    if (IsBlank(helpDraft)) return leave();
    shell.Ask("离开写信页？", "草稿不会保留。请在记录旁点咨询，重新填写。", "去选择", Art::Lantern, leave);
}

// Each press undoes one layer: the review, then the cover, the draft, the open thread and at last
// the page.
void HelpDesk::HelpBack() {
    if (helpReview) {
        helpReview = false;
        shell.Draw();
    } else if (helpCovered) {
        shell.BackTitle();
    } else if (help && (writingHelp || !helpDraft.empty())) {
        // A draft of nothing but blanks is dropped without asking.
        if (IsBlank(helpDraft)) return DiscardDraft();
        shell.Ask("放弃草稿？", "这段文字还没寄出。离开后不会在设备上保存。", "放弃草稿", Art::Lantern,
                  [this] { DiscardDraft(); });
    } else if (help && helpId != 0) {
        ShowThread(0);
    } else {
        DropHeldLetter();
        shell.ReturnPage();
    }
}

void HelpDesk::DiscardDraft() {
    // Must be read before ClearDraft resets it. With the composer open only the draft goes and the
    // thread stays; a draft held behind a closed composer also returns the player to the list.
    if (!writingHelp) helpId = 0;
    ClearDraft();
    helpError.clear();
    shell.Draw();
}

}  // namespace jichuan
