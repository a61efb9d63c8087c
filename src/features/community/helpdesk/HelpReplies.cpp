// What the help desk makes of the station's answers, and of their absence.
#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "features/community/helpdesk/HelpDesk.h"
#include "station/PostKeeper.h"
#include "station/ReplyChecks.h"
#include "station/Times.h"

namespace jichuan {
namespace {

// Both ends are included. The 64-bit type takes times as well as lengths and counts.
constexpr bool Between(int64_t value, int64_t least, int64_t most) {
    return value >= least && value <= most;
}

bool ValidMessage(const HelpMessage& message) {
    return Between(Utf16Length(message.body), 1, HelpLimits::kLongestBody) && Between(message.at, 1, kLatestTime);
}

// An open thread must hold at least one message; a closed one may be empty, once its text is
// hidden. The pointer is tested before the two conditions that read through it, so keep that
// order.
bool ValidThread(const HelpThread& thread) {
    const bool open = thread.state == "open" || thread.state == "working" || thread.state == "replied";
    return (open || IsClosed(thread)) && thread.id >= 1 && thread.version >= 1 &&
           Between(thread.kind, 1, HelpKind::Last) && Between(thread.updated, 1, kLatestTime) && thread.messages &&
           Between(std::ssize(*thread.messages), open ? 1 : 0, HelpLimits::kMessages) &&
           std::ranges::all_of(*thread.messages, ValidMessage);
}

// The first test is needed because the second is also true when nothing is unread, which would
// open the archive for no reason.
bool NewsOnlyInArchive(const std::vector<HelpThread>& rows) {
    return std::ranges::any_of(rows, &HelpThread::unread) &&
           std::ranges::all_of(rows, [](const HelpThread& row) { return !row.unread || IsClosed(row); });
}

}  // namespace

bool ValidHelp(const Reply& reply) {
    // A compact reply is refused even if it carries a desk, and the rows are tested here because
    // everything below reads through them.
    if (!reply.helpDesk || reply.compact || !reply.helpDesk->rows) return false;
    const HelpDeskView& desk = *reply.helpDesk;
    const std::vector<HelpThread>& rows = *desk.rows;
    const auto closed = std::ranges::count_if(rows, IsClosed);
    // The counts must agree with the rows: with 5 rows of which 3 are closed, `active` has to be
    // 2. The views rely on this and don't check again.
    return Between(desk.quota, 0, HelpLimits::kDailyLetters) && Between(desk.active, 0, HelpLimits::kOpenThreads) &&
           closed <= HelpLimits::kClosedThreads && desk.active == std::ssize(rows) - closed &&
           std::ranges::all_of(rows, ValidThread) &&
           std::ranges::count_if(rows, &HelpThread::unread) == reply.helpUnread;
}

// A stale reply is of use only if it belongs to this session and token, has a real revision and
// carries a whole help desk.
bool HelpDesk::StaleFits(const Reply& reply) const {
    return OwnStale(session, reply) && reply.token == session.token && reply.rev > 0 && ValidHelp(reply);
}

// A reply that doesn't fit is treated as no reply at all: the null passed on makes HelpFailed
// block writing until a refresh succeeds.
bool HelpDesk::CheckRead(const Reply& reply) {
    if (SameStation(session, reply) && ValidHelp(reply)) return true;
    HelpFailed(nullptr, "");
    return false;
}

// Expects a reply that has passed ValidHelp, since it reads the desk and its rows unchecked.
void HelpDesk::ReceiveHelp(const Request& request, const Reply& reply) {
    const bool wrote = request.action != "show";
    const bool firstLoad = !help;
    // Must be read before `help` is replaced, or the old and new versions would always be equal
    // and news would go unnoticed.
    const int versionBefore = CurrentHelp() ? CurrentHelp()->version : 0;
    help = reply.helpDesk;
    helpCovered = helpReload = false;
    helpError.clear();

    // Marking a thread as read leaves a draft alone; the other writes end it.
    if (wrote && request.action != "seen") ClearDraft();
    if (request.action == "create") {
        // The reply doesn't name the new letter, so the greatest id is taken: among 7, 12 and 9 it
        // opens 12.
        for (const HelpThread& row : *help->rows) helpId = std::max(helpId, row.id);
    } else if (wrote) {
        helpId = request.target;
    }

    if (const HelpThread* thread = CurrentHelp()) {
        FollowThread(*thread, versionBefore, wrote);
    } else if (helpId != 0) {
        // The thread was open but is no longer among the rows, so its draft has nowhere to go.
        helpId = 0;
        ClearDraft();
        helpError = "已超出最近信件范围。";
    } else if (firstLoad) {
        helpArchive = NewsOnlyInArchive(*help->rows);
    }

    // Comes after FollowThread, which would otherwise judge the restored form by the old version,
    // and before the limit check, which must also cover a restored new letter.
    ResumeHeldLetter();
    if (writingHelp && helpId == 0 && !CanWriteHelp()) {
        ClearDraft();
        helpArchive = false;
        helpError = HelpLimit();
    }
    shell.Draw();
    if (wrote) shell.Tell(reply.message);
}

// Nobody should answer a thread whose latest message they have not read.
void HelpDesk::FollowThread(const HelpThread& thread, int versionBefore, bool wrote) {
    const bool changed = thread.version != versionBefore;
    helpArchive = IsClosed(thread);
    // A plain refresh without news keeps the reader's page. A thread with no earlier version
    // counts as changed, since 0 is below any valid version.
    if (changed || wrote) helpPair.Open(kLastPair);
    if (!writingHelp) return;

    if (IsClosed(thread)) {
        ClearDraft();
    } else if (changed) {
        // Only the form is put away. The text stays, so the writer can go on after reading.
        writingHelp = helpReview = false;
        helpError = "已有新消息，请读完再继续补充。";
    }
}

void HelpDesk::HelpFailed(const Reply* reply, const std::string& issue) {
    // A stale answer to our own request still carries newer state, so the courier takes it in even
    // though the action failed.
    if (reply && OwnStale(session, *reply)) courier.Accept(*reply);

    helpError = reply && !reply->message.empty() ? reply->message : issue;
    if (helpError.empty()) helpError = "未能取回信件，请检查网络后刷新。";
    helpReview = false;
    // Other refusals leave the copy usable, so the letter can be corrected and sent without a
    // refresh.
    helpReload = !reply || reply->code == Code::kStale || reply->code == Code::kRule;
    shell.Draw();
}

// Drops the old letter first, so a call that fails the conditions leaves none held. Only a
// confirmed letter whose ticket is for the help desk is kept, with the box and rid that later
// prove it is the same one.
void HelpDesk::HoldLetter() {
    DropHeldLetter();
    const std::optional<StationTicket>& ticket = keeper.Ticket();
    if (session.page != "helpdesk" || !writingHelp || !helpReview || !ticket || !ticket->ForHelpDesk()) return;

    const HelpThread* thread = CurrentHelp();
    resumeDraft = {.id = helpId,
                   .version = thread ? thread->version : 0,
                   .kind = helpKind,
                   .attachment = helpRef,
                   .box = session.postBox,
                   .rid = ticket->Rid(),
                   .body = helpDraft};
}

bool HelpDesk::CanResumeLetter() const {
    return keeper.shown.postView == PostView::Absent && resumeDraft && resumeDraft->box == session.postBox &&
           keeper.Ticket() && resumeDraft->rid == keeper.Ticket()->Rid();
}

// The draft itself comes back with the reply, once the thread is known to be as it was.
void HelpDesk::RestoreLetter() {
    if (!CanResumeLetter() || !keeper.FinishPost()) return;
    // The reset has to come before the page and id are set, and it must leave resumeDraft alone,
    // which is read two lines later and again when the reply arrives.
    ResetHelp();
    session.page = "helpdesk";
    helpId = resumeDraft->id;
    RefreshHelp();
}

void HelpDesk::ResumeHeldLetter() {
    // Taken out at once, so a letter is restored at most once, whatever the outcome.
    const std::optional<HeldLetter> held = std::exchange(resumeDraft, std::nullopt);
    if (!held) return;
    const HelpThread* thread = CurrentHelp();
    if (held->id != 0 && (!thread || thread->id != held->id || IsClosed(*thread))) return;

    helpDraft = held->body;
    helpDraftId = held->id;
    helpKind = held->kind;
    helpRef = held->attachment;
    helpReview = false;
    // The test above guarantees a thread whenever the id isn't 0. A letter held at version 3 for a
    // thread now at 4 keeps its text, but the form stays shut until the news is read.
    writingHelp = held->id == 0 || thread->version == held->version;
    helpError = writingHelp ? "已恢复到草稿，请重新核对。" : "信件有更新，请读完再继续写。";
}

}  // namespace jichuan
