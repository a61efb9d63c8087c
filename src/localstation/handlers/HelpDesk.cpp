// Letters to the staff, and the operator's answers.
#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"
#include "localstation/Feature.h"
#include "localstation/Receipts.h"
#include "localstation/handlers/Orders.h"
#include "wire/HelpRules.h"

namespace jichuan::localstation {
namespace {

// Counted from `updated`, which no longer moves once a letter is closed.
constexpr int64_t kBodiesKept = 30 * kSecondsPerDay;  // after closing
// What the player's share leaves of a letter's messages, so neither side can use up the other's
// room.
constexpr int kStaffMessages = HelpLimits::kMessages - HelpLimits::kOwnMessages;

// Filed under `{account}`.
struct Desk {
    static constexpr char kKind[] = "helpDesk";
    std::vector<HelpThread> threads;  // the latest news first
    int day = 0;
    int written = 0;  // new letters on that day

    // New letters still allowed today. `written` belongs to `day`, so on another day it counts as
    // 0 without being reset.
    int Quota(int today) const { return HelpLimits::kDailyLetters - (day == today ? written : 0); }
    int Active() const { return static_cast<int>(std::ssize(threads) - std::ranges::count_if(threads, IsClosed)); }

    JICHUAN_RECORD(threads, day, written)
};

// A template so that a const desk yields a const pointer. The pointer goes into the list itself,
// and after Advance it may show another letter.
template <class Threads>
auto* FindThread(Threads& threads, int64_t id) {
    const auto found = std::ranges::find(threads, id, &HelpThread::id);
    return found == threads.end() ? nullptr : &*found;
}

// Records news in a thread and moves it to the front, so `thread` is another afterwards.
void Advance(Desk& desk, HelpThread& thread, std::string state, int64_t now) {
    thread.state = std::move(state);
    thread.updated = now;
    // Outdated compares this number with the one the page sends, so each change must raise it.
    ++thread.version;
    // The position comes from the address, so `thread` must be an element of `desk.threads` and
    // not a copy.
    const auto place = desk.threads.begin() + (&thread - desk.threads.data());
    // Turns just the part up to the letter: A B C becomes C A B when C has news, and the others
    // keep their order.
    std::rotate(desk.threads.begin(), place, place + 1);

    if (std::ssize(desk.threads) - desk.Active() > HelpLimits::kClosedThreads) {
        // The search runs from the back and so finds the closed letter with the oldest news.
        // `base()` points one past it, hence the `- 1`. A call closes at most one letter, so one
        // removal holds the limit.
        desk.threads.erase(std::find_if(desk.threads.rbegin(), desk.threads.rend(), IsClosed).base() - 1);
    }
}

// The account's desk, without the texts that have been kept for as long as was promised.
const Desk& TidyDesk(World& world, int account, int64_t now) {
    const auto due = [now](const HelpThread& thread) {
        // The test for messages keeps letters already emptied from causing an edit on each later
        // call.
        return IsClosed(thread) && now >= thread.updated + kBodiesKept && !thread.messages->empty();
    };
    const Desk& stored = world.Read<Desk>({account});
    // Looks before editing, so a desk with nothing due is not touched.
    if (std::ranges::none_of(stored.threads, due)) return stored;

    Desk& desk = world.Edit<Desk>({account});
    for (HelpThread& thread : desk.threads) {
        // Just the texts go. The letter keeps its row, state and reference.
        if (due(thread)) thread.messages->clear();
    }
    return desk;
}

void ForgetOldBodies(Context& context) {
    TidyDesk(context.world, context.id, context.now);
}

// Checks the request's text and makes a message of it. Length is measured before trimming, so
// spaces at the ends count towards the limit.
HelpMessage Written(const Context& context) {
    const std::string& text = context.request.text;
    const LetterFault fault = CheckLetter(text);
    CheckInput(fault == LetterFault::None, Explain(fault));
    CheckInput(Utf16Length(text) <= HelpLimits::kLongestBody, "一条最多写 120 个字");
    return {.body = Trim(text), .at = context.now};
}

// The label of the attached record, which must be the player's own.
std::string Reference(Context& context, int kind, int record) {
    if (kind == HelpKind::Order) {
        Rules::Ensure(std::ranges::count(Orders(context), record, &ShopOrder::id) > 0, "没有找到这笔模拟订单");
        return fmt::format("模拟订单 {}", record);
    }
    if (kind == HelpKind::Receipt) {
        Rules::Ensure(HasReceipt(context, record), "没有找到这笔回执");
        return fmt::format("回执 卷 {}", record);
    }
    // The other kinds have no record to point to, so a number sent with them is refused, not
    // ignored.
    CheckInput(record == 0, "这类信件不能关联记录");
    return {};
}

void Create(Context& context, Desk& desk) {
    const int kind = context.request.path;
    CheckInput(kind >= HelpKind::Play && kind <= HelpKind::Last, "请选择信件类别");
    const HelpMessage message = Written(context);
    // Taken before `day` is changed below, since Quota depends on it.
    const int quota = desk.Quota(context.day);
    Rules::Ensure(desk.Active() < HelpLimits::kOpenThreads, "已有三封处理中，可在原信补充说明。");
    Rules::Ensure(quota > 0, "今日新信已满，明日可再写。");

    desk.day = context.day;
    // The quota is the limit less today's letters, so this is today's count plus one. Were the
    // limit 3 with 2 left, it would give 3 - 2 + 1 = 2; on a new day it gives 1.
    desk.written = HelpLimits::kDailyLetters - quota + 1;
    desk.threads.push_back({.id = context.world.NextId("helpThread"),
                            .kind = kind,
                            .refId = context.request.target,
                            .reference = Reference(context, kind, context.request.target),
                            .created = context.now,
                            .messages = std::vector{message}});
    // Added at the back and moved to the front here, which also sets the state, the time and the
    // first version.
    Advance(desk, desk.threads.back(), "open", context.now);
    context.reply.message = "信已寄出，回信会送到这里";
}

void Append(Context& context, Desk& desk, HelpThread& thread) {
    const HelpMessage message = Written(context);
    Rules::Ensure(!IsClosed(thread), "信已结单，不能继续补充");
    Rules::Ensure(OwnMessages(thread) < HelpLimits::kOwnMessages, "已写满六条，可等候回信或结单。");
    thread.messages->push_back(message);
    // Whoever writes on is taken to have read the reply.
    thread.unread = false;
    // A letter being worked on stays so; one that was replied to is open again.
    Advance(desk, thread, thread.state == "working" ? "working" : "open", context.now);
    context.reply.message = "补充已寄出";
}

// Reading is no news, so the letter keeps its place and its time. The version still rises, which
// makes other open pages outdated.
void MarkSeen(Context& context, Desk&, HelpThread& thread) {
    Rules::Ensure(thread.unread, "这封信没有未读的回信");
    thread.unread = false;
    ++thread.version;
    context.reply.message = "已标为已读";
}

void Close(Context& context, Desk& desk, HelpThread& thread) {
    Rules::Ensure(!IsClosed(thread), "这封信已经结单");
    thread.unread = false;
    // Sets `updated` to now, and with it the start of the time for which the texts are kept.
    Advance(desk, thread, "closed", context.now);
    context.reply.message = "信已结单";
}

void HandleHelp(Context& context) {
    const std::string& action = context.request.action;
    // Returns before the desk is opened for editing, as showing changes nothing.
    if (action == "show") return;
    Desk& desk = context.EditMine<Desk>();
    if (action == "create") return Create(context, desk);

    const auto change = action == "append" ? Append : action == "seen" ? MarkSeen : action == "close" ? Close : nullptr;
    // RefuseAction must not return, because `change` is null here.
    if (!change) RefuseAction();
    HelpThread* thread = FindThread(desk.threads, context.request.target);
    Rules::Ensure(thread, "没有找到这封信");
    change(context, desk, *thread);
}

// Gives the reason to refuse a request made from an old view of a letter, or null. The page sends
// the version it saw as `arg`. An unknown letter passes, and HandleHelp then refuses it.
const char* Outdated(Context& context) {
    const Request& request = context.request;
    if (request.action == "create") return nullptr;
    const HelpThread* thread = FindThread(context.Mine<Desk>().threads, request.target);
    return thread && thread->version != request.arg ? "信件已有更新，请刷新后再试。" : nullptr;
}

// Lists the letters in stored order, which has the latest news first.
void ShowDesk(Context& context) {
    const Desk& desk = context.Mine<Desk>();
    context.reply.helpDesk = {.quota = desk.Quota(context.day), .active = desk.Active(), .rows = desk.threads};
}

void CountUnread(Context& context) {
    context.reply.helpUnread = std::ranges::count_if(context.Mine<Desk>().threads, &HelpThread::unread);
}

// --- The operator's commands ---

std::string Print(const HelpThread& thread, const World& world, std::string_view name) {
    // A heading, then a line for each message. Without a reference the heading names the kind of
    // letter, and a letter whose texts were cleared prints the heading alone.
    std::string text = fmt::format("world {}  {}  #{}  {}  {}\n", world.Number(), name, thread.id, thread.state,
                                   thread.reference.empty() ? HelpKinds[thread.kind] : thread.reference);
    for (const HelpMessage& message : *thread.messages) {
        text += fmt::format("    {}  {}: {}\n", FairTime(message.at, "MM-dd HH:mm"), message.staff ? "staff" : name,
                            message.body);
    }
    return text;
}

std::string RunList(Errand& errand) {
    std::string text;
    for (World* world : errand.Worlds()) {
        for (const Filed<Desk>& desk : world->All<Desk>()) {
            const std::string& name = world->FindAccount(desk.key.owner)->hero.name;
            // Tidies each desk before printing, so texts past their time are removed and not
            // shown, even with `--closed`.
            for (const HelpThread& thread : TidyDesk(*world, desk.key.owner, errand.now).threads) {
                if (!IsClosed(thread) || errand.Has("--closed")) text += Print(thread, *world, name);
            }
        }
    }
    return text.empty() ? "no letters\n" : text;
}

std::string RunAnswer(Errand& errand) {
    const std::string name = errand.Text("NAME");
    World& world = errand.WorldOf(name);
    Desk& desk = world.Edit<Desk>({world.FindAccount(name)->id});
    HelpThread* thread = FindThread(desk.threads, errand.Number("ID", 1, INT32_MAX, 0));
    // A closed letter is reported like a missing one, so an answer cannot reopen it.
    if (!thread || IsClosed(*thread))
        throw InvalidData(fmt::format("{} has no open letter #{}", name, errand.Text("ID")));

    // `--close` wins when both flags are given.
    const std::string state = errand.Has("--close") ? "closed" : errand.Has("--working") ? "working" : "replied";
    // With `--close` or `--working` the text may be left out. Without either flag the command is a
    // reply and asks for one.
    if (errand.Has("--body") || state == "replied") {
        // All messages less the player's own are the staff's.
        if (std::ssize(*thread->messages) - OwnMessages(*thread) >= kStaffMessages) {
            throw InvalidData(fmt::format("a letter takes at most {} answers", kStaffMessages));
        }
        thread->messages->push_back({true, errand.Prose("--body", HelpLimits::kLongestBody), errand.now});
        // Set only with a text, so a mere change of state does not show as an unread answer.
        thread->unread = true;
    }
    Advance(desk, *thread, state, errand.now);
    // Advance has moved the letter to the front, and `thread` may now point to another one.
    return Print(desk.threads.front(), world, name);
}

}  // namespace

Feature HelpDeskFeature() {
    return {
        .operations = {{"helpdesk", HandleHelp, ShowDesk, Outdated}},
        .catchUp = ForgetOldBodies,
        .everyReply = CountUnread,
        .commands = {{"helpdesk", "List the help desk's letters", {{"--closed", "The closed ones too", true}}, RunList},
                     {"answer",
                      "Answer a help-desk letter",
                      {{"NAME", "The account that wrote it"},
                       {"ID", "The letter's number"},
                       {"--body", "The answer"},
                       {"--working", "Mark it as being looked into", true},
                       {"--close", "Close it", true}},
                      RunAnswer}}};
}

}  // namespace jichuan::localstation
