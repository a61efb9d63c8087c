// The arena's state and requests, and which of its views is drawn.
#include "features/community/arena/Arena.h"

#include <fmt/core.h>

#include <algorithm>

namespace jichuan {
namespace {

// In the order of Arena::Tab, since a label's position is the tab number handed to ArenaOpen.
constexpr std::array ArenaTabs{"约战", "战报", "赛榜", "结算", "兑换"};

}  // namespace

void Arena::ArenaPage() {
    if (!session.net || !session.net->arena) {
        return DrawAbsence({.art = Art::Scroll,
                            .title = "论道场",
                            .motto = "异步比试 · 对手无需同时在线",
                            .closed = "当前驿站未开启论道场",
                            .signedOut = "登录驿站后，方可参与赛季论道"});
    }
    const ArenaView& a = *session.net->arena;
    // This must come before anything that reads the page's state: when BindOwner returns true, the
    // tab, style, open report and awaited fight all start over.
    if (BindOwner()) Preset(Matches);
    DrawHead(a);
    if (!a.full) return DrawInvitation("异步论道，只结算主动挑战者。", "查看赛场", Sending("show"));

    DrawTabs(ArenaTabs, arenaTab, [this](int tab) { ArenaOpen(tab); });
    if (a.available) DrawTabDot(Settlement);
    // An open report takes the place of whichever tab is selected, and closing it brings that tab
    // back.
    if (const ArenaFight* fight = OpenFight(a)) return ArenaReport(*fight);
    switch (arenaTab) {
    case Matches: return ArenaMatches(a);
    case Reports: return ArenaArchive(a);
    case Ladder: return ArenaLadder(a);
    case Settlement: return ArenaSettlement(a);
    default: return ArenaGoods(a);
    }
}

void Arena::DrawHead(const ArenaView& a) {
    DrawTitle(Art::Scroll, "论道场", Sending("show"));
    ui.T(fmt::format("段位币  {}", a.coins), 330, 182, 222, 60, 26, Green, Right);
    const std::string place = a.rank <= 0 ? "未参赛" : fmt::format("第 {} 名", a.rank);
    ui.T(fmt::format("异步赛季  {} · {} 分   {}   今日 {}/{}", a.tier, a.score, place, a.used, a.limit), 43, 256, 634,
         48, 24, Gold);
}

// The report of a fight just sent opens by itself.
const ArenaFight* Arena::OpenFight(const ArenaView& a) {
    // Challenging stores the newest fight id known at the press, or 0 when there was none. If that
    // was 41, nothing opens while 41 is still in front; once 42 arrives, its report opens and the
    // wait ends. This relies on the fights being listed newest first.
    if (arenaAwait >= 0 && !a.fights.empty() && a.fights.front().id > arenaAwait) {
        arenaReview = a.fights.front().id;
        arenaAwait = kNotWaiting;
    }
    const auto fight = std::ranges::find(a.fights, arenaReview, &ArenaFight::id);
    if (arenaReview > 0 && fight != a.fights.end()) return &*fight;
    // The fight is no longer listed, so the id is dropped; otherwise ArenaBack would report
    // closing something that isn't on screen.
    arenaReview = 0;
    return nullptr;
}

bool Arena::ArenaBack() {
    if (arenaReview <= 0 && arenaOrder <= 0) return false;
    arenaReview = arenaOrder = 0;
    shell.Draw();
    return true;
}

void Arena::Preset(Tab tab) {
    // If BindOwner first returned true in ArenaPage, the tab chosen here would be replaced by
    // Matches.
    BindOwner();
    Select(tab);
    arenaChoice = 0;
}

// Clears what belongs to one view, including the wait for a report, so a fight that finishes later
// won't pull the player out of the new tab. The chosen style survives; Preset is what resets it.
void Arena::Select(int tab) {
    arenaTab = tab;
    arenaPage.Rewind();
    arenaOld = false;
    arenaReview = arenaOrder = 0;
    arenaAwait = kNotWaiting;
}

void Arena::ArenaOpen(int tab) {
    Select(tab);
    shell.Draw();
}

Action Arena::Opening(Tab tab) {
    return [this, tab] { ArenaOpen(tab); };
}

void Arena::ArenaSend(std::string action, int target, int arg, std::string text) {
    // Every request closes an open confirmation, so the same order can't be confirmed twice from
    // one question.
    DropOrder();
    courier.Call({.op = "arena", .action = std::move(action), .text = std::move(text), .arg = arg, .target = target});
}

Action Arena::Sending(std::string action, int target, int arg) {
    return [this, action = std::move(action), target, arg] { ArenaSend(action, target, arg); };
}

Action Arena::Challenging(const ArenaView& a, const ArenaOpponent& rival) {
    // The fight id, rival and ticket are copied when the button is drawn, so they match the row
    // the player saw even if the view is replaced before the press. The style is read at the
    // press.
    return [this, newest = a.fights.empty() ? 0 : a.fights.front().id, id = rival.id, ticket = rival.ticket] {
        arenaAwait = newest;
        ArenaSend("fight", id, arenaChoice, ticket);
    };
}

}  // namespace jichuan
