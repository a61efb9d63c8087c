// The battle and its result.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "features/community/night/Night.h"
#include "wire/PartyTerms.h"

namespace jichuan {
namespace {

using LanternBattle::Bosses;

// Draws a running battle and its result from the station's PartyView; no outcome is worked out
// here. NightFight checks the view, then draws gauges, round, both fighters and the four moves,
// with the retreat question standing in for the moves while nightExit is set. NightResult reuses
// the gauges. Presses go back through Sender as step, retreat, claim or dismiss.
constexpr int kPips = 3;
constexpr Color kLampFill{0.182f, 0.373f, 0.288f};
constexpr Color kBossFill{0.409f, 0.216f, 0.166f};
constexpr Color kEmptyPip{0.249f, 0.322f, 0.295f};
constexpr Color kHintInk{0.983f, 0.932f, 0.828f};

constexpr float Column(int index) {
    // Gives 42 and 368. Boxes 310 wide then leave a gap of 16 and end at 678, level with the
    // full-width boxes.
    return 42 + 326 * index;
}

}  // namespace

void Night::NightFight(const PartyView& v) {
    // The code below reads the duel and both members without further checks, and finds the partner
    // as 1 - seat, so an incomplete view or a seat outside the pair goes to the reconnect pane.
    if (!v.duel || v.members.size() < 2 || (v.seat != kLeaderSeat && v.seat != kGuestSeat)) return NightReconnect();
    const LanternDuel& duel = *v.duel;
    const int partner = 1 - v.seat;
    NightGauges(duel, 488);
    DrawRound(duel);
    DrawFighter(v, v.seat);
    DrawFighter(v, partner);

    const auto lastMove = [&](int seat) {
        // A seat with no recorded move stays blank, while a negative move reads as the weak guard
        // through NightMove.
        return HasIndex(duel.lastMoves, seat) ? NightMove(duel.lastMoves[seat]) : "";
    };
    ui.T(duel.round == 1 ? "首回合 · 每人初始 1 气，最多 3 气"
                         : fmt::format("上回合    我：{}     山友：{}", lastMove(v.seat), lastMove(partner)),
         42, 788, 636, 40, 23, Gold);
    ui.T(duel.log, 42, 828, 636, 52, 27, Ink);

    // The question replaces the moves but leaves the round and log in sight, as the countdown goes
    // on meanwhile.
    if (nightExit) return DrawRetreat();
    for (int move = 0; move < std::ssize(NightIcons); ++move) DrawMove(v, move);
    ui.T(v.choice < 0 ? "选定即锁招，超时自动弱守" : "已锁定" + NightMove(v.choice) + "，等待山友出招", 48, 1140, 470,
         72, 25, Green, Left);
    const Action retreat = [this] { ShowExit(true); };
    ui.B("撤退", 534, 1140, 144, 72, retreat, Gold, 28);
}

void Night::NightGauges(const LanternDuel& duel, float y) {
    const auto gauge = [&](float x, std::string_view name, Color ink, int left, int most, Color fill) {
        ui.T(name, x, y, 132, 42, 28, ink, Left, true);
        ui.T(fmt::format("{} / {}", left, most), x + 132, y, 178, 42, 24, Ink, Right);
        // Keeping the divisor at 1 or more avoids dividing by zero when the maximum is 0. With 30
        // left of 120 the bar is a quarter full.
        ui.Gauge(x, y + 44, 310, 28, static_cast<float>(left) / std::max(most, 1), fill);
    };
    gauge(Column(0), "共享灯火", Green, duel.hp, duel.maxHp, kLampFill);
    gauge(Column(1), At(Bosses, duel.tier), Red, duel.foe, duel.maxFoe, kBossFill);
}

void Night::DrawRound(const LanternDuel& duel) {
    ui.Box(42, 578, 636, 60, duel.heavy ? Red : Dark);
    ui.T(fmt::format("第 {} / {} 回合", duel.round, LanternBattle::MaxRounds), 60, 578, 210, 60, 26, Cream, Left);
    ui.T(fmt::format("{} {}", duel.heavy ? "重击" : "普攻", duel.threat), 270, 578, 180, 60, 28, Yellow);
    // A heavy blow now outranks the warning of one to come. The warning falls on rounds that leave
    // 2 when divided by 3: round 5 warns of round 6.
    const char* advice = duel.heavy ? "撑伞可反击" : duel.round % 3 == 2 ? "下回合重击" : "攒气可点灯";
    ui.T(advice, 460, 578, 200, 60, 24, Cream, Right);
}

void Night::DrawFighter(const PartyView& v, int seat) {
    const bool own = seat == v.seat;
    const PartySeat& member = v.members[seat];
    const float x = Column(own ? 0 : 1);
    ui.Box(x, 652, 310, 125, own ? Green : Dark);
    ui.T((own ? "我 · " : "山友 · ") + member.name, x + 16, 658, 280, 56, 26, Cream, Left);

    ui.T("气", x + 16, 716, 34, 48, 25, Yellow, Left);
    for (int pip = 0; pip < kPips; ++pip) {
        // Pips fill from the left: energy 2 fills pips 0 and 1 and leaves pip 2 empty.
        const bool filled = pip < At(v.duel->energy, seat);
        const float left = x + 54 + 35 * pip;
        ui.Box(left - 1.5f, 725.5f, 30, 30, Yellow.WithAlpha(0.35f), 5);
        ui.Box(left, 727, 27, 27, filled ? Yellow : kEmptyPip, 4);
        if (filled) ui.Box(left + 9, 736, 9, 9, Cream, 4.5f);
    }
    // The player's own move is named once chosen. For the partner the text says no more than
    // whether a move is locked, so the choice itself is not given away.
    const std::string status = own && v.choice >= 0 ? "已锁" + NightMove(v.choice)
                               : member.locked      ? "已锁招"
                                                    : "待选招";
    ui.T(status, x + 166, 716, 128, 48, 25, member.locked ? Yellow : Cream, Right);
}

void Night::DrawMove(const PartyView& v, int move) {
    const LanternDuel& duel = *v.duel;
    const bool locked = v.choice == move;
    // One choice locks the round: as soon as v.choice is 0 or more, no card can be played. Before
    // that, Can decides by the duel and the seat, and the umbrella is urged in red against a heavy
    // blow if it is playable.
    const bool playable = v.choice < 0 && LanternBattle::Can(duel, v.seat, move);
    const bool urged = playable && duel.heavy && move == LanternBattle::kUmbrella;
    // The moves fill two rows of two. Move 3 has remainder 1 and quotient 1, so it stands at x 368
    // and y 1013.
    const float x = Column(move % 2);
    const float y = 894 + 119 * (move / 2);

    ui.Shade(x - 8, y + 88, 326, 34, Dark.WithAlpha(0.3f));
    Picture& card = ui.Box(x, y, 310, 109, locked || urged ? Red : playable ? Green : NightMuted);
    // Unplayable cards get no press at all. The round goes along with the move, so the request
    // says which round the card was drawn for.
    if (playable) ui.Tap(card, Sender("step", move, std::to_string(duel.round)));
    ui.Icon(NightIcons[move], x + 10, y + 16, 76);
    ui.T((locked ? "已锁 " : "") + NightMove(move), x + 94, y + 10, 208, 52, 34, Cream, Left, true);
    ui.T(LanternBattle::Hint(duel, v.seat, move), x + 94, y + 62, 210, 36, 22, kHintInk, Left);
}

void Night::DrawRetreat() {
    ui.Box(42, 894, 636, 320, Pale);
    ui.T("确定要撤退吗？", 42, 912, 636, 70, 38, Red, Mid, true);
    ui.T("撤退后两人都会失利，不消耗奖励次数。\n考虑期间，出招倒计时仍会继续。", 60, 988, 600, 96, 25, Ink);
    const Action stay = [this] { ShowExit(false); };
    ui.B("继续守灯", 62, 1102, 288, 90, stay, Green, 31);
    ui.B("确认撤退", 370, 1102, 288, 90, Sender("retreat"), Red, 31);
}

void Night::NightResult(const PartyView& v) {
    // Winning alone does not earn the spoils: the view must also carry a prize. That leaves three
    // results, earned, won without a prize and lost, each with its own title and hint.
    const bool earned = v.state == PartyState::kWin && !v.prize.empty();
    // Without a duel the title, gauges and hint are left out, and the box below still shows the
    // message and the way back.
    if (v.duel) {
        const bool won = v.duel->result == LanternBattle::kWon;
        ui.T(earned ? "守灯成功" : won ? "队伍获胜" : "夜行失利", 42, 486, 636, 92, 56, earned ? Red : Ink, Mid, true);
        ui.T(fmt::format("{}   ·   第 {} 回合", At(Bosses, v.tier), v.duel->round), 42, 580, 636, 48, 26, Gold);
        NightGauges(*v.duel, 643);
        ui.T(v.duel->log, 42, 732, 636, 56, 26, Green);
        const char* hint = earned ? "背包满时奖励会保留，回山居整理后再来领取。"
                           : won  ? "下次记得亲自出招，胜利后才能领取奖励。"
                                  : "再邀山友同行，重击时记得撑伞。";
        ui.T(hint, 42, 1030, 636, 56, 24, Gold);
    }

    ui.Box(42, 804, 636, 212, Pale);
    if (earned) {
        ui.Icon(Art::Coins, 166, 826, 96);
        ui.Icon(Art::Polish, 312, 826, 96);
        ui.Icon(Art::Relic, 458, 826, 96);
    } else {
        ui.Icon(Art::Lantern, 312, 826, 96);
    }
    ui.T(earned ? v.prize : v.message, 58, 928, 604, 76, 26, Ink);
    // The button sends claim when there is something to collect and dismiss otherwise.
    ui.B(earned ? "领取战利品" : "返回大厅", 150, 1106, 420, 100, Sender(earned ? "claim" : "dismiss"),
         earned ? Red : Green, 36);
}

}  // namespace jichuan
