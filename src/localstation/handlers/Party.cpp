// The night co-op: rooms for two, their battle round by round, and the watch that keeps both screens in step.
// No timer runs. Whoever looks at a room first plays out what its deadlines have brought about.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "localstation/Feature.h"
#include "localstation/Line.h"
#include "localstation/Purse.h"
#include "rules/Growth.h"
#include "wire/PartyTerms.h"

namespace jichuan::localstation {
namespace {

using LanternBattle::kNoMove;

// Counted from Create; a guest who joins does not extend it.
constexpr int kWaitSeconds = 600;
constexpr int kRoundSeconds = 25;
constexpr int kDailyPrizes = 3;
constexpr int kListedRooms = 30;

// Name, power and path are a snapshot of the account, taken on joining and again at the start of
// the battle.
struct Seat {
    int id = 0;
    int power = 0;
    int path = 0;
    std::string name;
    int choice = kNoMove;  // this round's
    bool moved = false;    // has locked a move in any round
    // Set by AwardPrizes, and never cleared: the player who claims leaves the room in the same
    // step.
    bool earned = false;

    JICHUAN_RECORD(id, power, path, name, choice, moved, earned)
};

// Filed under `{room}`, until the last of its players has left.
struct Room {
    static constexpr char kKind[] = "party";
    int id = 0;
    int tier = 0;
    std::string code;  // empty for a public party
    std::string state = PartyState::kWait;
    std::vector<Seat> seats;
    // The guest's word alone; the leader has none to give.
    bool ready = false;
    // The day that the battle's prizes count against, even if it ends after midnight.
    int startDay = 0;
    int64_t serial = 0;
    // While waiting, when the room lapses; while fighting, when the round ends. It means nothing
    // once the battle is over.
    int64_t deadline = 0;
    // Empty until Start.
    std::optional<LanternDuel> duel;
    std::string retreater;

    bool Waiting() const { return state == PartyState::kWait; }
    bool Fighting() const { return state == PartyState::kFight; }
    bool Full() const { return std::ssize(seats) > kGuestSeat; }
    // Anyone but the leader is taken for the guest, so ask only about an account that sits here.
    int SeatOf(int account) const { return seats[kLeaderSeat].id == account ? kLeaderSeat : kGuestSeat; }

    JICHUAN_RECORD(id, tier, code, state, seats, ready, startDay, serial, deadline, duel, retreater)
};

// Filed under `{account}`.
struct Walker {
    static constexpr char kKind[] = "party-walker";
    // 0 when in no party.
    int room = 0;
    int prizeDay = 0;
    int prizes = 0;  // earned by battles that began on that day

    // A count from another day reads as 0, so nothing has to reset it at midnight.
    int PrizesOn(int day) const { return day == prizeDay ? prizes : 0; }

    JICHUAN_RECORD(room, prizeDay, prizes)
};

// Filed under the code while its room is waiting.
struct Invitation {
    static constexpr char kKind[] = "party-code";
    int room = 0;

    JICHUAN_RECORD(room)
};

// The public rooms with a free seat, newest first. Rows outlast their deadline until the next change.
struct Lobby {
    static constexpr char kKind[] = "party-lobby";
    std::vector<PartyListing> rooms;

    JICHUAN_RECORD(rooms)
};

// --- The life of a room ---

void Relist(Context& context, const Room& room) {
    std::vector<PartyListing>& rooms = context.world.Edit<Lobby>().rooms;
    // The room's own row goes first, so that it is never listed twice, and expired rows are swept
    // out along with it. A room that is still open is then put back at the front.
    std::erase_if(rooms, [&](const PartyListing& row) { return row.room == room.id || row.deadline <= context.now; });
    if (!room.Waiting() || room.Full()) return;
    const Seat& leader = room.seats[kLeaderSeat];
    rooms.insert(rooms.begin(), {room.id, room.tier, leader.power, leader.name, room.deadline});
}

// Follows every change that either player can see.
void Publish(Context& context, Room& room) {
    // Raised before the announcement, so that a watcher who looks in response finds a serial other
    // than its own.
    ++room.serial;
    context.Announce(room.id);
}

// Follows a change of who may still join.
void Advertise(Context& context, const Room& room) {
    if (room.code.empty()) return Relist(context, room);
    if (room.Waiting()) {
        // A full room keeps its code until it starts, so a third player hears that it is full and
        // not that the code is wrong.
        context.world.Edit<Invitation>({.label = room.code}).room = room.id;
    } else {
        context.world.Erase<Invitation>({.label = room.code});
    }
}

void Dissolve(Context& context, Room& room) {
    // Must come before Advertise, which withdraws the listing or the code only when the room no
    // longer waits. The room is erased last because the steps before it still read it.
    room.state = PartyState::kLobby;
    for (const Seat& seat : room.seats) context.world.Edit<Walker>({seat.id}).room = 0;
    Advertise(context, room);
    Publish(context, room);
    context.world.Erase<Room>({room.id});
}

void AwardPrizes(World& world, Room& room) {
    for (Seat& seat : room.seats) {
        Walker& walker = world.Edit<Walker>({seat.id});
        // A prize needs a move locked at some point in the battle. With 2 prizes on that day the
        // player earns a third; with 3 the count stays at 3.
        seat.earned = seat.moved && walker.PrizesOn(room.startDay) < kDailyPrizes;
        walker.prizes = walker.PrizesOn(room.startDay) + seat.earned;
        // Set last, because PrizesOn compares against it. With 3 prizes on day 5 and a battle
        // begun on day 6, setting it earlier would carry the 3 over into day 6.
        walker.prizeDay = room.startDay;
    }
}

void PlayRound(Context& context, Room& room, int64_t at) {
    // A player who locked nothing enters the round with kNoMove.
    LanternBattle::Resolve(*room.duel, room.seats[kLeaderSeat].choice, room.seats[kGuestSeat].choice);
    for (Seat& seat : room.seats) seat.choice = kNoMove;
    // Counted from `at`, not from now, so rounds that nobody watched keep their pace. If a
    // deadline of 100 is noticed at 160, rounds are played at 100, 125 and 150 and the next ends
    // at 175, unless the battle is decided sooner.
    room.deadline = at + kRoundSeconds;
    if (room.duel->result == LanternBattle::kLost) room.state = PartyState::kLose;
    if (room.duel->result == LanternBattle::kWon) {
        room.state = PartyState::kWin;
        AwardPrizes(context.world, room);
    }
    Publish(context, room);
}

// The room as it stands now; null when it is gone.
Room* FindRoom(Context& context, int id) {
    // Edit makes a record that is not there, as Create relies on, so a missing room has to be
    // caught first.
    if (!context.world.Find<Room>({id})) return nullptr;
    Room& room = context.world.Edit<Room>({id});
    if (room.Waiting() && context.now >= room.deadline) {
        Dissolve(context, room);
        return nullptr;
    }
    while (room.Fighting() && context.now >= room.deadline) PlayRound(context, room, room.deadline);
    return &room;
}

// Brings the room up to date as well, so even a plain look can play rounds or dissolve a lapsed
// party.
Room* OwnRoom(Context& context) {
    const int id = context.Mine<Walker>().room;
    return id > 0 ? FindRoom(context, id) : nullptr;
}

std::vector<Goods> Prize(int tier) {
    const NightPrize& prize = kNightPrizes[tier];
    return {{"coins", prize.coins}, {"polish", prize.polish}, {"relic", prize.relic}};
}

// --- From the lobby ---

Seat SeatFor(const Account& account) {
    return {
        .id = account.id, .power = Rules::Power(account.hero), .path = account.hero.path, .name = account.hero.name};
}

void TakeSeat(Context& context, Room& room) {
    const int stage = LanternBattle::MinStage(room.tier);
    // Create has already filed the room by now, so a refusal here counts on the request's changes
    // being dropped.
    Rules::Ensure(context.hero.stage >= stage, fmt::format("需通关主线第 {} 关", stage));
    // The order of arrival decides the seat: Create puts the leader in first, and Join adds the
    // guest.
    room.seats.push_back(SeatFor(context.account));
    context.EditMine<Walker>().room = room.id;
    Advertise(context, room);
    Publish(context, room);
}

std::string NewCode(World& world) {
    while (true) {
        std::string code = fmt::format("{:0{}}", RandomBelow(1'000'000), kInviteDigits);
        // Unique only among waiting rooms; a code is free again once its party starts or
        // dissolves.
        if (!world.Find<Invitation>({.label = code})) return code;
    }
}

void Create(Context& context) {
    const Request& request = context.request;
    CheckInput(HasIndex(LanternBattle::Bosses, request.arg), "请选择夜行难度");
    CheckInput(request.text == "open" || request.text == "invite", "请选择公开组队或邀请组队");
    // A party that has lapsed is dissolved by this very call, so it does not stand in the way of a
    // new one.
    Rules::Ensure(!OwnRoom(context), "你已在队伍中");

    const int id = context.world.NextId("party");
    Room& room = context.world.Edit<Room>({id});
    room = {.id = id, .tier = request.arg, .deadline = context.now + kWaitSeconds};
    // Before TakeSeat, which advertises the room in the lobby or under its code depending on
    // whether the code is empty.
    if (request.text == "invite") room.code = NewCode(context.world);
    TakeSeat(context, room);
    context.reply.message = "队伍已建好";
}

// An invite party does not answer to its room number.
void Join(Context& context) {
    const Request& request = context.request;
    Rules::Ensure(!OwnRoom(context), "你已在队伍中");
    const bool byCode = !request.text.empty();
    Room* room =
        FindRoom(context, byCode ? context.world.Read<Invitation>({.label = request.text}).room : request.target);
    // The comparison also guards private rooms: a request by room number has an empty text, which
    // equals the code of a public room only.
    Rules::Ensure(room && room->Waiting() && room->code == request.text,
                  byCode ? "邀请码不对，或队伍已出发、解散" : "这支队伍已出发或解散，请刷新");
    Rules::Ensure(!room->Full(), "这支队伍已经满员");
    TakeSeat(context, *room);
    context.reply.message = "已加入队伍";
}

// --- In a room ---

void Leave(Context& context, Room& room, int seat) {
    Rules::Ensure(room.Waiting(), "队伍已经出发");
    context.reply.message = seat == kLeaderSeat ? "队伍已解散" : "已离开队伍";
    // Without its leader the party ends for both players.
    if (seat == kLeaderSeat) return Dissolve(context, room);
    room.seats.pop_back();
    // Otherwise the next guest would count as ready on arrival.
    room.ready = false;
    context.EditMine<Walker>().room = 0;
    Advertise(context, room);
    Publish(context, room);
}

void Ready(Context& context, Room& room, int seat) {
    CheckInput(context.request.arg == 0 || context.request.arg == 1);
    Rules::Ensure(room.Waiting(), "队伍已经出发");
    Rules::Ensure(seat == kGuestSeat, "队长无需就绪");
    room.ready = context.request.arg == 1;
    Publish(context, room);
    context.reply.message = room.ready ? "已就绪" : "已取消就绪";
}

void Start(Context& context, Room& room, int seat) {
    Rules::Ensure(room.Waiting(), "队伍已经出发");
    Rules::Ensure(seat == kLeaderSeat, "只有队长能下令出发");
    // Ensures that both seats exist, which the rest of the battle takes for granted.
    Rules::Ensure(room.Full() && room.ready, "等山友入队并就绪后再出发");
    // Either may have grown stronger while waiting.
    for (Seat& member : room.seats) member = SeatFor(*context.world.FindAccount(member.id));
    // Uses the powers just refreshed, and the new seats also start with no choice, no move and no
    // prize.
    room.duel = LanternBattle::Start(room.tier, room.seats[kLeaderSeat].power, room.seats[kGuestSeat].power);
    room.state = PartyState::kFight;
    room.startDay = context.day;
    room.deadline = context.now + kRoundSeconds;
    // Only after the state has changed, so that an invite code is withdrawn and not filed again.
    Advertise(context, room);
    Publish(context, room);
    context.reply.message = "提灯出发";
}

void LockMove(Context& context, Room& room, int seat) {
    const int move = context.request.arg;
    Rules::Ensure(room.Fighting(), "队伍不在夜行途中");
    // The text carries the round that the player saw. A move meant for round 3 that arrives after
    // its deadline is refused and does not slip into round 4.
    Rules::Ensure(context.request.text == std::to_string(room.duel->round), "这一回合已经结束，请重新出招");
    Rules::Ensure(room.seats[seat].choice == kNoMove, "本回合已经锁招");
    Rules::Ensure(LanternBattle::Can(*room.duel, seat, move), "这一招暂不可用");
    room.seats[seat].choice = move;
    // Unlike `choice`, which is wiped after each round, this lasts and is what entitles the player
    // to a prize.
    room.seats[seat].moved = true;
    context.reply.message = "已锁定" + LanternBattle::Moves[move];
    // The second lock plays the round at once, and the next one runs from now. PlayRound publishes
    // the result itself.
    if (room.seats[1 - seat].choice != kNoMove) return PlayRound(context, room, context.now);
    Publish(context, room);
}

void Retreat(Context& context, Room& room, int seat) {
    Rules::Ensure(room.Fighting(), "队伍不在夜行途中");
    // The battle is lost for both, and as AwardPrizes is not called, neither player's daily count
    // moves.
    room.state = PartyState::kLose;
    room.retreater = room.seats[seat].name;
    room.duel->result = LanternBattle::kLost;
    room.duel->log = "收灯撤退";
    Publish(context, room);
    context.reply.message = "已撤退";
}

// The partner keeps the result for as long as they like.
void GoToLobby(Context& context, const Room& room, int seat) {
    context.EditMine<Walker>().room = 0;
    // Announced without a new serial, because the partner's view is unchanged; the one who left
    // now sees the lobby.
    context.Announce(room.id);
    // The caller's own record is already cleared, so whoever leaves last erases the room.
    if (context.world.Read<Walker>({room.seats[1 - seat].id}).room != room.id) context.world.Erase<Room>({room.id});
}

void Claim(Context& context, Room& room, int seat) {
    Rules::Ensure(room.seats[seat].earned, "没有可领的战利品");
    Give(context, Prize(room.tier), "守灯夜行");
    context.reply.message = "领得" + Describe(Prize(room.tier));
    // Last, since it may erase the room whose tier the prize was read from.
    GoToLobby(context, room, seat);
}

void Dismiss(Context& context, Room& room, int seat) {
    Rules::Ensure(!room.Waiting() && !room.Fighting(), "这场夜行还没有结束");
    // Leaving gives up the seat, and an unclaimed prize would be lost with it.
    Rules::Ensure(!room.seats[seat].earned, "请先领取战利品");
    context.reply.message = "已返回夜行大厅";
    GoToLobby(context, room, seat);
}

constexpr std::pair<std::string_view, void (*)(Context&, Room&, int seat)> kRoomActions[] = {
    {"leave", Leave},     {"ready", Ready}, {"start", Start},     {"step", LockMove},
    {"retreat", Retreat}, {"claim", Claim}, {"dismiss", Dismiss},
};

void HandleParty(Context& context) {
    const std::string& action = context.request.action;
    if (action == "show") return;
    if (action == "create") return Create(context);
    if (action == "join") return Join(context);
    for (const auto& [name, act] : kRoomActions) {
        if (name != action) continue;
        // Deadlines are settled before the action runs, so a handler never acts on a round that is
        // already over.
        Room* room = OwnRoom(context);
        // A request left over from an earlier party must not act on the present one.
        Rules::Ensure(room && room->id == context.request.target, "你已不在这支队伍中");
        return act(context, *room, room->SeatOf(context.id));
    }
    RefuseAction();
}

// --- Views ---

std::string Note(const Room& room, const Seat& own) {
    if (room.Waiting())
        return !room.Full() ? "灯已点好，等一位山友" : room.ready ? "两人到齐，可以出发" : "山友已入队，等待就绪";
    if (room.Fighting()) return "";
    // Tested before the result, because a retreat is also recorded as a loss.
    if (!room.retreater.empty()) return room.retreater + " 选择撤退，不消耗奖励次数";
    if (room.state != PartyState::kWin) return "灯火没能守到最后，不消耗奖励次数";
    if (own.earned) return "守灯成功，战利品已备好";
    // After a win without a prize there are two cases: the day's quota was used up, or the player
    // never locked a move.
    return own.moved ? "开局当天的奖励次数已用完，多谢相助" : "本场未曾亲自出招，没有奖励";
}

// Of the partner's move it tells only that there is one.
PartyView RoomView(const Room& room, int account) {
    const int seat = room.SeatOf(account);
    const Seat& own = room.seats[seat];
    PartyView view{.open = room.code.empty(),
                   .ready = room.ready,
                   .room = room.id,
                   .tier = room.tier,
                   .seat = seat,
                   .choice = own.choice,
                   .state = room.state,
                   .code = room.code,
                   .message = Note(room, own),
                   .prize = own.earned ? Describe(Prize(room.tier)) : "",
                   .serial = room.serial,
                   .deadline = room.deadline,
                   .duel = room.duel};
    for (const Seat& one : room.seats)
        view.members.push_back({one.id, one.power, one.path, one.name, one.choice != kNoMove});
    return view;
}

PartyView LobbyView(Context& context) {
    PartyView view{.choice = kNoMove, .state = PartyState::kLobby};
    for (const PartyListing& row : context.world.Read<Lobby>().rooms) {
        // Expired rows are skipped here because only Relist removes them.
        if (row.deadline > context.now && std::ssize(view.rooms) < kListedRooms) view.rooms.push_back(row);
    }
    return view;
}

void ShowParty(Context& context) {
    const Room* room = OwnRoom(context);
    PartyView& view = context.reply.party.emplace(room ? RoomView(*room, context.id) : LobbyView(context));
    view.full = true;
    // Counted for today, while a battle counts for the day it began, so one carried over from
    // yesterday takes nothing from today's.
    view.remaining = kDailyPrizes - context.Mine<Walker>().PrizesOn(context.day);
}

// The request's `target` and `rev` are the room and the serial that the caller has.
std::string AnswerWatch(Line& line, std::string_view body) {
    const auto request = ParseBody<Request>(body);
    return ToJson(line.Watch(request, request.target, [&](Context& context) {
        ShowParty(context);
        // True once the view differs from what the caller holds, be it another room or a newer
        // serial. ShowParty has to run first, as it settles the deadlines and fills the reply
        // being compared.
        return context.reply.party->room != request.target || context.reply.party->serial != request.rev;
    }));
}

}  // namespace

Feature PartyFeature() {
    return {.operations = {{"party", HandleParty, ShowParty}},
            .fullReply = ShowParty,
            .channels = {{"/party/watch", AnswerWatch}}};
}

}  // namespace jichuan::localstation
