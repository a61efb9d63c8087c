// The world channel, private letters, blocks, and the pulse that keeps a client's lines fresh.
#include <fmt/core.h>

#include <algorithm>

#include "localstation/Feature.h"
#include "localstation/Line.h"
#include "localstation/handlers/Players.h"

namespace jichuan::localstation {
namespace {

// Holds for each stored log by itself. WorldLines filters after this cut, so a viewer who has some
// senders hidden can see fewer than 20 world lines.
constexpr int kKeptLines = 20;
constexpr int kMostBlocks = 30;
// The refusal in Speak spells out the 3 in its text, so change both together.
constexpr int kSecondsBetweenLines = 3;

// Filed under `{}` for the world channel, and under `{account}` for the letters to and from that account.
struct ChatLog {
    static constexpr char kKind[] = "chat";
    std::vector<ChatLine> lines;  // newest first

    // Lines arrive one at a time, so dropping one from the back is enough: the 21st pushes out the
    // oldest. A stored log that is already longer than the cap would keep its length, not shrink
    // to it.
    void Add(const ChatLine& line) {
        lines.insert(lines.begin(), line);
        if (std::ssize(lines) > kKeptLines) lines.pop_back();
    }

    JICHUAN_RECORD(lines)
};

struct Speaker {
    static constexpr char kKind[] = "speaker";
    int64_t spokeAt = 0;  // on the world channel

    JICHUAN_RECORD(spokeAt)
};

// The text is checked before an id is drawn. Recipient and peer stay at their defaults, which is
// how a world line is stored; Whisper fills them in afterwards.
ChatLine NewLine(Context& context) {
    CheckSaying(context.request.text);
    return {.sender = context.id,
            .author = context.hero.name,
            .text = context.request.text,
            .id = context.world.NextId("chat"),
            .at = context.now};
}

void Speak(Context& context) {
    const ChatLine line = NewLine(context);
    int64_t& spokeAt = context.EditMine<Speaker>().spokeAt;
    // The absolute value matters when the clock has been set back: with spokeAt at 100, a line at
    // 102 is refused and one at 103 passes, but so does one at 40, where a signed difference would
    // silence the player until the clock caught up.
    if (std::abs(context.now - spokeAt) < kSecondsBetweenLines) throw Rejection(Code::kRate, "发言需间隔 3 秒");
    spokeAt = context.now;
    context.world.Edit<ChatLog>().Add(line);
    context.reply.message = "消息已传出";
}

void Whisper(Context& context) {
    World& world = context.world;
    const Account& other = OtherPlayer(context);
    // Both directions must hold, so either player can end the correspondence alone by unfollowing.
    Rules::Ensure(Follows(world, context.id, other.id) && Follows(world, other.id, context.id), "互相关注后才能私信");
    ChatLine line = NewLine(context);
    line.recipient = other.id;
    line.peer = other.hero.name;
    // Each side gets a copy under the same id. The two logs are then trimmed independently, so an
    // old letter may be gone from one and still stand in the other.
    for (const int owner : {context.id, other.id}) world.Edit<ChatLog>({owner}).Add(line);
    context.reply.message = "私信已寄出";
}

// Works one way, so Block calls it twice with the accounts swapped. Letters go whichever of the
// two wrote them. World lines stay in the shared log and are filtered per viewer in WorldLines.
void Forget(World& world, int owner, int other) {
    std::erase(world.Edit<Ties>({owner}).follows, other);
    std::erase_if(world.Edit<ChatLog>({owner}).lines,
                  [=](const ChatLine& line) { return line.sender == other || line.recipient == other; });
}

void Block(Context& context) {
    const Account& other = OtherPlayer(context);
    std::vector<int>& blocks = context.EditMine<Ties>().blocks;
    // Tested before the limit, so repeating a block on a full list is answered with the true
    // reason.
    Rules::Ensure(std::ranges::count(blocks, other.id) == 0, "已经屏蔽过了");
    Rules::Ensure(std::ssize(blocks) < kMostBlocks, fmt::format("最多屏蔽 {} 人", kMostBlocks));
    blocks.insert(blocks.begin(), other.id);
    Forget(context.world, context.id, other.id);
    Forget(context.world, other.id, context.id);
    context.reply.message = "已屏蔽 " + other.hero.name;
}

// The erase count serves as the test for whether there was a block at all. Follows and letters
// that Block removed do not come back; both players must follow each other again before they can
// whisper.
void Unblock(Context& context) {
    const Account& other = OtherPlayer(context);
    Rules::Ensure(std::erase(context.EditMine<Ties>().blocks, other.id) > 0, "对方不在黑名单中");
    context.reply.message = "已解除屏蔽 " + other.hero.name;
}

std::vector<ChatLine> WorldLines(Context& context) {
    // A copy, because the erasing below is for this viewer alone and the world log is shared.
    std::vector<ChatLine> lines = context.world.Read<ChatLog>().lines;
    std::erase_if(lines, [&](const ChatLine& line) { return Estranged(context.world, context.id, line.sender); });
    return lines;
}

void ShowFeed(Context& context) {
    // The reply's community part must already exist when this runs; only the feed inside it is
    // created here.
    ChatFeed& feed = context.reply.community->feed.emplace();
    feed.world = WorldLines(context);
    feed.personal = context.Mine<ChatLog>().lines;
    for (const int id : context.Mine<Ties>().blocks)
        feed.muted.push_back({id, context.world.FindAccount(id)->hero.name});
}

// None when the client already holds just these lines.
std::optional<ChatPatch> Patch(const std::vector<ChatLine>& lines, const std::vector<int64_t>& held) {
    std::vector<int64_t> keep;
    std::vector<ChatLine> add;
    for (const ChatLine& line : lines) {
        keep.push_back(line.id);
        if (std::ranges::count(held, line.id) == 0) add.push_back(line);
    }
    // Compares order and length too, so a line that was merely removed still yields a patch, with
    // nothing in add.
    if (keep == held) return std::nullopt;
    return ChatPatch{std::move(keep), std::move(add)};
}

std::string AnswerPulse(Line& line, std::string_view body) {
    const std::optional<ChatPulseRequest> held = TryFromJson<ChatPulseRequest>(body);
    if (!held) return ToJson(ChatPulseReply{.code = Code::kInput});

    ChatPulseReply pulse;
    const Reply envelope = line.AsPlayer({.token = held->token}, [&](Context& context) {
        pulse.world = Patch(WorldLines(context), held->world);
        pulse.personal = Patch(context.Mine<ChatLog>().lines, held->personal);
    });
    // Answers with a fresh reply, so patches that the callback may already have filled in are not
    // sent along with a refusal.
    if (!envelope.ok) return ToJson(ChatPulseReply{.code = envelope.code, .now = envelope.now});

    pulse.ok = true;
    pulse.code = Code::kOk;
    pulse.id = envelope.id;
    pulse.now = envelope.now;
    // Each flag is set exactly when its patch is present, so the client can tell an unchanged log
    // from one that has become empty.
    if (pulse.world) pulse.changes |= ChatPulseReply::kWorldChanged;
    if (pulse.personal) pulse.changes |= ChatPulseReply::kPersonalChanged;
    return ToJson(pulse);
}

}  // namespace

// ShowFeed sends the logs whole, whereas the pulse has a channel of its own that takes the raw
// body and returns only differences.
Feature ChatFeature() {
    return {
        .operations = {{"channels"}, {"world", Speak}, {"whisper", Whisper}, {"block", Block}, {"unblock", Unblock}},
        .fullReply = ShowFeed,
        .channels = {{"/chat/pulse", AnswerPulse}}};
}

}  // namespace jichuan::localstation
