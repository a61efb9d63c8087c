// Before the battle: the lobby with its public rooms, and the waiting room.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "engine/Engine.h"
#include "features/community/night/Night.h"
#include "rules/Growth.h"
#include "rules/Tables.h"
#include "ui/LoginLink.h"
#include "wire/PartyTerms.h"

namespace jichuan {
namespace {

using LanternBattle::Bosses;

// Draws what comes before a battle: choosing a boss, finding a party and getting ready. NightLobby
// needs no party view for the tiers and prizes, which come from local tables and the hero, but
// without one it offers the sign-in in place of the ways in and the rooms. NightWaiting shows the
// party's two seats and the buttons that fit the player's role. Presses lead to the checks and
// requests in Night, and nightTier and nightInvite carry the player's choices between draws.
constexpr int kRoomsPerPage = 3;
constexpr Color kLightPaper{0.972f, 0.935f, 0.865f};

std::string StageNeeded(int tier) {
    const int stage = LanternBattle::MinStage(tier);
    // A required stage of zero or less is worded as no limit.
    return stage > 0 ? fmt::format("通关 {} 关", stage) : "不限关卡";
}

}  // namespace

void Night::NightLobby(const PartyView* v) {
    DrawTiers();
    DrawPrizes();
    if (!v) return DrawSignIn();
    DrawWaysIn();
    NightRooms(v->rooms);
}

void Night::DrawTiers() {
    // The index runs over Bosses but also reads NightRanks, so there must be a rank for every
    // boss. Three tiers start at 42, 258 and 474, and the last ends at 678.
    for (int tier = 0; tier < std::ssize(Bosses); ++tier) {
        const float x = 42 + 216 * tier;
        ui.Tap(ui.Box(x, 486, 204, 83, tier == nightTier ? Red : Green), [this, tier] { PickTier(tier); });
        ui.T(Bosses[tier], x, 489, 204, 45, 31, Cream, Mid, true);
        ui.T(fmt::format("{} · {}", NightRanks[tier], StageNeeded(tier)), x, 532, 204, 32, 20, Yellow);
    }
    const Hero& h = *session.h;
    ui.T(fmt::format("我的战力 {}   ·   每人建议 {}", Rules::Power(h), LanternBattle::Recommend(nightTier)), 46, 576,
         460, 48, 24, Ink, Left);
    // Red tells the player that the chosen tier is still out of reach, by the same test that
    // NightCreate makes before sending.
    ui.T(fmt::format("已通关 {} 关", h.stage), 506, 576, 168, 48, 24, Reaches(nightTier) ? Green : Red, Right);
}

void Night::DrawPrizes() {
    const auto line = [this](float x, int icon, std::string_view name, int count) {
        ui.Icon(icon, x, 636, 50);
        ui.T(fmt::format("{} ×{}", name, count), x + 56, 630, 150, 62, 23, Gold, Left);
    };
    // The table is read without a range check and relies on PickTier, which turns away tiers that
    // do not exist.
    const NightPrize& prize = kNightPrizes[nightTier];
    ui.Box(42, 630, 636, 62, Pale);
    line(58, Art::Coins, "铜钱", prize.coins);
    line(258, Art::Polish, "洗练石", prize.polish);
    line(460, Art::Relic, "古宝碎片", prize.relic);
}

void Night::DrawSignIn() {
    ui.Icon(Art::Letter, 295, 720, 130);
    ui.T("约山友，同守灯火", 42, 858, 636, 70, 40, Red, Mid, true);
    ui.T(
        "守灯夜行需联网，两人各用一个账号登录同一驿站。\n"
        "可公开招募，或用六位邀请码与好友同行。",
        42, 934, 636, 90, 24, Ink);
    ui.T("本机进度会保存，联网旅程另行记录。", 42, 1030, 636, 50, 23, Gold);
    ui.B("联网登录", 160, 1104, 400, 100, LoginLink(shell), Red, 36);
}

void Night::DrawWaysIn() {
    // A tier out of reach mutes the buttons but leaves them working, so that a press can explain
    // through NightCreate which stage is needed.
    const bool reached = Reaches(nightTier);
    const Action openParty = [this] { NightCreate("open"); };
    ui.B("公开组队", 42, 700, 310, 86, openParty, reached ? Red : NightMuted, 32);
    const Action inviteParty = [this] { NightCreate("invite"); };
    ui.B("邀请组队", 368, 700, 310, 86, inviteParty, reached ? Green : NightMuted, 32);

    // What is typed is kept in nightInvite, which also fills the field again when the page is
    // redrawn.
    const auto typed = [this](const std::string& text) { nightInvite = text; };
    InputField& code = ui.Field(nightInvite, "输入六位数字邀请码", 42, 794, 420, 62, typed, false, kInviteDigits);
    // Digits outside 0 to 9, such as full-width ones, are refused as well. The numeric keyboard is
    // set separately from this filter, which decides what the field accepts.
    code.accepts = [](char32_t letter) { return letter >= '0' && letter <= '9'; };
    code.SetKeyboard(Keyboard::Numeric);
    const Action join = [this] { JoinByCode(); };
    ui.B("凭码加入", 478, 790, 200, 70, join, Green, 28);
}

void Night::NightRooms(std::vector<PartyListing> rooms) {
    // DrawRoom reads Bosses by the room's tier unchecked, so rooms of unknown tiers go first.
    // Doing it before paging also keeps them out of the page count, and the list is taken by value
    // so that it can be trimmed.
    std::erase_if(rooms, [](const PartyListing& room) { return !HasIndex(Bosses, room.tier); });
    // index counts through the whole list and row through the page. Four rooms make two pages, and
    // the fourth has index 3 but row 0.
    for (const auto [index, row] : nightPage.Show(std::ssize(rooms), kRoomsPerPage)) DrawRoom(rooms[index], row);

    ui.T("公开队伍", 46, 868, 160, 58, 30, Ink, Left, true);
    if (nightPage.Pages() > 1) {
        ui.B("上页", 214, 868, 112, 58, nightPage.Previous(shell), Gold, 24);
        ui.T(nightPage.Position(), 326, 868, 100, 58, 23, Ink);
        ui.B("下页", 426, 868, 112, 58, nightPage.Next(shell), Gold, 24);
    }
    // NightSend also rewinds the list on show, so a refresh starts from the first page.
    ui.B("刷新", 562, 868, 116, 58, Sender("show"), Green, 26);

    // The notice for an empty list also appears when the rooms that came were all of unknown
    // tiers.
    if (!rooms.empty()) return;
    ui.Box(42, 934, 636, 283, Pale);
    ui.Actor(Figure::Bluewing, 360, 1080, 160);
    ui.T("还没有公开队伍", 42, 1096, 636, 54, 32, Ink, Mid, true);
    ui.T("可先公开组队，或稍后刷新等山友。", 42, 1150, 636, 46, 23, Gold);
}

void Night::DrawRoom(const PartyListing& room, int row) {
    // Rows start at 934, 1031 and 1128, and the third ends at 1217, the bottom of the box that
    // stands here when there are no rooms.
    const float y = 934 + 97 * row;
    const bool reached = Reaches(room.tier);
    ui.Box(42, y, 636, 89, row % 2 == 0 ? Pale : kLightPaper);
    ui.T(room.name, 60, y + 6, 300, 44, 27, Ink, Left);
    ui.T(fmt::format("战力 {}", room.power), 60, y + 48, 300, 34, 22, Gold, Left);
    ui.T(Bosses[room.tier], 374, y + 6, 150, 44, 26, Green, Left);
    ui.T(StageNeeded(room.tier), 374, y + 48, 150, 34, 22, reached ? Gold : Red, Left);
    // The id and tier are copied because the list belongs to NightRooms and is gone by the time of
    // the press. JoinRoom checks the room's own tier, not the one chosen in the lobby.
    const auto join = [this, id = room.room, tier = room.tier] { JoinRoom(id, tier); };
    ui.B("加入", 536, y + 10, 130, 69, join, reached ? Red : NightMuted, 28);
}

void Night::NightWaiting(const PartyView& v) {
    ui.T(v.open ? "公开队伍" : "邀请队伍", 46, 480, 300, 64, 38, Ink, Left, true);
    ui.T(fmt::format("{} · {}", At(NightRanks, v.tier), At(Bosses, v.tier)), 374, 480, 300, 64, 27, Red, Right);
    DrawInvitation(v);
    DrawWaitingSeat(v, kLeaderSeat);
    DrawWaitingSeat(v, kGuestSeat);
    ui.T(v.message, 42, 992, 636, 54, 27, Green);
    ui.T("队友就绪后由队长出发，倒计时结束自动解散。", 42, 1048, 636, 46, 23, Gold);
    DrawWaitingButtons(v);
}

void Night::DrawInvitation(const PartyView& v) {
    ui.Box(42, 554, 636, 128, Dark);
    ui.Icon(v.open ? Art::Road : Art::Letter, 60, 574, 88);
    // An open party shows its room number and needs no code. An invited one shows the code, with a
    // button to copy it.
    if (v.open) {
        ui.T(fmt::format("公开房间  {}", v.room), 166, 566, 496, 58, 34, Yellow, Left);
        ui.T("山友可在夜行大厅刷新列表，点击加入。", 166, 624, 496, 44, 23, Cream, Left);
        return;
    }
    ui.T("邀请码   " + v.code, 166, 566, 366, 58, 34, Yellow, Left);
    ui.T("将六位数字私下告诉山友。", 166, 624, 366, 44, 23, Cream, Left);
    // The press keeps its own copy of the code, as it runs after this draw has ended.
    const auto copy = [this, code = v.code] {
        engine.clipboard.SetText(code);
        shell.Tell("已复制邀请码");
    };
    ui.B("复制", 538, 583, 126, 70, copy, Green, 27);
}

void Night::DrawWaitingSeat(const PartyView& v, int seat) {
    // Seats 0 and 1 start at 700 and 843; the second box ends at 973, above the message at 992.
    const float y = 700 + 143 * seat;
    ui.Box(42, y, 636, 130, Pale);
    // An empty seat is drawn as a place still waiting, and the return keeps the code below from
    // reading a member who is not there.
    if (!HasIndex(v.members, seat)) {
        ui.Icon(Art::Goose, 66, y + 20, 90);
        ui.T("静候山友", 180, y + 16, 470, 54, 32, Gold, Left, true);
        ui.T(v.open ? "队伍已在大厅公开" : "请山友凭邀请码加入", 180, y + 72, 470, 40, 23, Gold, Left);
        return;
    }

    const PartySeat& member = v.members[seat];
    const bool leader = seat == kLeaderSeat;
    ui.Actor(leader ? Figure::Ali : Figure::Dumpling, 110, y + 114, 110);
    ui.T(member.name, 180, y + 16, 362, 54, 30, Ink, Left);
    ui.T(fmt::format("{}{}{}  战力 {}", leader ? "队长" : "队友", seat == v.seat ? "（我）" : "  ",
                     At(Rules::Paths, member.path), member.power),
         180, y + 72, 480, 40, 23, Gold, Left);
    // The leader counts as in place from the start, so v.ready speaks for the guest alone.
    ui.Box(552, y + 20, 110, 46, leader || v.ready ? Green : Gold, 5);
    ui.T(leader ? "已就位" : v.ready ? "已就绪" : "待就绪", 552, y + 20, 110, 46, 24, Cream);
}

void Night::DrawWaitingButtons(const PartyView& v) {
    const bool leader = v.seat == kLeaderSeat;
    ui.B(leader ? "解散队伍" : "离开队伍", 42, 1112, 290, 96, Sender("leave"), Gold, 30);
    if (!leader) {
        // The request carries the state wanted, not a toggle: 1 when the guest is not ready yet
        // and 0 to take it back.
        ui.B(v.ready ? "取消就绪" : "就绪", 348, 1112, 330, 96, Sender("ready", !v.ready), v.ready ? Green : Red, 34);
    } else if (v.members.size() == 2 && v.ready) {
        ui.B("出发", 348, 1112, 330, 96, Sender("start"), Red, 34);
    } else {
        const Action notYet = [this] { shell.Tell("等山友入队并就绪后再出发"); };
        ui.B("出发", 348, 1112, 330, 96, notYet, NightMuted, 34);
    }
}

}  // namespace jichuan
