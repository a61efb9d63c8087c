// The frame of the night co-op's page, its rules, and the pane for a party that is out of reach.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "features/community/night/Night.h"
#include "wire/PartyTerms.h"

namespace jichuan {
namespace {

constexpr float kGround = 416;

// By move.
constexpr std::array kEffects{
    "攻击并回 1 气。配合点灯可合击。",
    "全队减伤。逢重击可反击并回 1 气。",
    "花 2 气重创首领。与摇铃合击伤害更高。",
    "花 1 气补回最多 220 点灯火。",
};

}  // namespace

// The view pointer is null when there is no connection or no party, and every drawing helper
// accepts that. It points into the session, so it serves this drawing only and must not be kept by
// an action. The order of calls is back to front: the sheet has to be laid before the pane that is
// written on it.
void Night::NightPage() {
    const PartyView* v = session.net && session.net->party ? &*session.net->party : nullptr;
    ui.Box(-2200, -2200, 5120, 5680, {0.118f, 0.188f, 0.182f, 0.82f}, 0);
    ui.B("返回", 22, 40, 140, 72, Back(), Green, 28);
    ui.T("守灯夜行", 190, 30, 340, 92, 54, Cream, Mid, true);
    const Action toggleHelp = [this] { ShowHelp(!nightHelp); };
    ui.B(nightHelp ? "收起说明" : "玩法说明", 532, 40, 168, 72, toggleHelp, Green, 27);

    DrawScene(v);
    DrawStatus(v);
    ui.Sheet(18, 460, 684, 782);
    DrawPane(v);
}

void Night::DrawScene(const PartyView* v) {
    // A party in a room sets the scene. Otherwise the tier picked on this page does. The clamp
    // keeps the crop below inside the picture whatever tier a view carries.
    const int tier = v && v->room > 0 ? std::clamp(v->tier, 0, 2) : nightTier;
    ui.Box(20, 141, 680, 305, Yellow, 3);
    // The picture holds three bands, one per tier. The crop starts at 0.001 for tier 2, about
    // 0.334 for tier 1 and 0.668 for tier 0, inset slightly so that no neighbouring band shows at
    // the edge.
    ui.Raw(ui.Paint("night"), 23, 144, 674, 299, {0.001f, (2 - tier) / 3.f + 0.001f, 0.998f, 0.3313f});
    if (v && v->state == PartyState::kWait && v->members.size() == 1) {
        ui.Actor(Figure::Ali, 172, kGround, 168);
    } else {
        ui.Actor(Figure::Dumpling, 263, kGround, 132);
        ui.Actor(Figure::Ali, 114, kGround, 160);
    }
    ui.Motes();
}

void Night::DrawStatus(const PartyView* v) {
    if (v && UnderWay(*v)) {
        ui.Tap(ui.Box(36, 156, 226, 58, Dark), Sender("show"));
        ui.T(v->state == PartyState::kWait ? "等候" : "出招", 50, 156, 62, 58, 24, Yellow, Left);
        // The label starts empty and is handed to the watch, which fills it at once and goes on
        // rewriting it without a redraw.
        watch.ShowClockIn(ui.T("", 112, 156, 140, 58, 29, Cream));
        return;
    }
    // Each case relies on those before it. The last is reached only by a full view with a room
    // that is neither waiting nor fighting, so it names the boss met.
    const std::string status = !session.net     ? "双人夜行 · 预览"
                               : !v || !v->full ? "山间驿站"
                               : v->room <= 0   ? fmt::format("今日还可获奖 {} 次", v->remaining)
                                                : At(LanternBattle::Bosses, v->tier) + " · 战果";
    ui.Box(36, 156, 268, 58, Dark);
    ui.T(status, 46, 156, 248, 58, 25, Yellow);
}

void Night::DrawPane(const PartyView* v) {
    // Help covers any state, so it is tested first. The later tests run from no connection to no
    // full view, after which the view can be dereferenced. Any state not named here falls through
    // to the result.
    if (nightHelp) return NightGuide();
    if (!session.net) return NightLobby(nullptr);
    if (!v || !v->full) return NightReconnect();
    if (v->state == PartyState::kLobby) return NightLobby(v);
    if (v->state == PartyState::kWait) return NightWaiting(*v);
    if (v->state == PartyState::kFight) return NightFight(*v);
    NightResult(*v);
}

void Night::NightGuide() {
    ui.T("两人守一盏灯", 42, 480, 636, 70, 42, Red, Mid, true);
    ui.T(
        "两人登录同一驿站，加入公开队伍或输入六位邀请码。\n"
        "队友就绪，队长出发。等候十分钟后队伍自动解散。",
        42, 554, 636, 88, 24, Ink);
    // The move number indexes the effects, the icons and the names alike, so all three must keep
    // one order. The fourth row ends at y 930, just above the text at 944, which leaves no room
    // for a fifth.
    for (int move = 0; move < std::ssize(kEffects); ++move) {
        const float y = 654 + 70 * move;
        if (move % 2 == 0) ui.Box(42, y, 636, 66, Pale);
        ui.Icon(NightIcons[move], 52, y + 5, 56);
        ui.T(NightMove(move), 118, y, 84, 66, 30, Green, Left, true);
        ui.T(kEffects[move], 206, y, 466, 66, 23, Ink, Left);
    }
    ui.T(
        "每回合 25 秒，选定即锁招，超时自动弱守。\n"
        "每三回合首领重击，九回合内击败首领并保住灯火。",
        42, 944, 636, 86, 24, Red);
    ui.T(
        "双方每天各可获奖三次，按开局日计算。\n"
        "胜利且亲自出招才有奖励。离开页面仍会计时。",
        42, 1034, 636, 86, 24, Gold);
    const Action close = [this] { ShowHelp(false); };
    ui.B("知道了", 210, 1134, 300, 80, close, Green, 32);
}

void Night::NightReconnect() {
    ui.Actor(Figure::Bluewing, 360, 780, 230);
    ui.T("等候驿站回信", 42, 816, 636, 76, 42, Ink, Mid, true);
    ui.T("若传书中断，可重新连接，找回当前队伍。", 42, 900, 636, 60, 26, Gold);
    ui.B("重新连接", 160, 1010, 400, 100, Sender("show"), Red, 36);
}

}  // namespace jichuan
