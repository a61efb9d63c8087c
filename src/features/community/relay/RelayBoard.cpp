// The two worlds' joint board, and the gifts that last week's has brought.
#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "features/community/relay/Relay.h"
#include "rules/Core.h"
#include "station/Times.h"
#include "ui/FeastIcon.h"
#include "wire/Worlds.h"

namespace jichuan {
namespace {

constexpr int kRowsPerPage = 4;
constexpr int kPodium = 3;
constexpr Color kBarBase{0.244f, 0.343f, 0.323f};
constexpr Color kGiftReady{0.972f, 0.910f, 0.794f};

Color RelayColor(int world) {
    return world == 1 ? Red : Green;
}

// True only when both sides are present, so a caller that has passed this test may dereference
// home and away.
bool Merged(const RelayBoard& board) {
    return board.complete && board.home && board.away;
}

// Having run nothing outweighs an unfinished board: with zero trips the player is told so even
// before the worlds are merged. A place is shown only when the board is complete and the rank
// positive.
std::string RelayPlace(const RelayBoard& board) {
    if (board.trips == 0) return "未参赛";
    return board.complete && board.rank > 0 ? fmt::format("第 {} 名", board.rank) : "等待合榜";
}

// The order matters. The merge test makes both sides readable, and the player's own absence comes
// before any result. An empty opposing side is named before the points are compared, so it is not
// reported as an ordinary win or a tie.
std::string Verdict(const RelayBoard& board) {
    if (!Merged(board)) return "两站核对后，点右上方刷新查看结果";
    if (board.trips == 0) return "上周没递灯，这周跑满一棒即可参与";
    if (board.away->people == 0) return "对站无人递灯，满三棒可领洗练石一份";
    if (board.home->points == board.away->points) return "两座驿站打成平手";
    return (board.home->points > board.away->points ? board.home : board.away)->name + " 领先，赢下上周的递灯赛";
}

}  // namespace

// The caller picks the board by relayPrevious, and the two week buttons are coloured by the same
// flag, so both have to change together through RelaySwitch.
void Relay::RelayRanks(const RelayBoard& board) {
    ui.B("本周", 45, 502, 124, 60, Switcher(Tab::Board, false), relayPrevious ? Green : Red, 26);
    ui.B("上周", 177, 502, 124, 60, Switcher(Tab::Board, true), relayPrevious ? Red : Green, 26);
    ui.T(fmt::format("我  {} 分   ·   {}", board.mine, RelayPlace(board)), 314, 502, 358, 60, 25, Ink, Right);
    RelayContest(board);
    if (!board.complete || board.players.empty()) return DrawEmptyBoard(board);
    ui.T(board.title + "   ·   两站前 12 人    同分同名次", 45, 686, 630, 44, 22, Gold);
    DrawRunners(board);
}

void Relay::DrawRunners(const RelayBoard& board) {
    // The index is the place in the whole list and the row the place on this page. With four rows
    // a page, the fifth runner has index 4 and stands in row 0.
    for (const auto [index, row] : relayPage.Show(std::ssize(board.players), kRowsPerPage)) {
        DrawRunner(board.players[index], row);
    }
    // A single page needs no paging, so its buttons give way to one that leads on: to the gifts
    // from last week's board, to the run from this week's.
    if (relayPage.Pages() == 1) {
        const Action onward = Switcher(relayPrevious ? Tab::Gifts : Tab::Run);
        ui.B(relayPrevious ? "看上周回礼" : "回去递灯", 210, 1032, 300, 72, onward, Green, 29);
        return;
    }
    ui.B("上页", 75, 1032, 180, 72, relayPage.Previous(shell), Green, 28);
    ui.T(relayPage.Position("  /  "), 270, 1032, 180, 72, 25, Ink);
    ui.B("下页", 465, 1032, 180, 72, relayPage.Next(shell), Green, 28);
}

void Relay::DrawRunner(const RelayPlayer& runner, int row) {
    // Rows start at 736, 807, 878 and 949. The last ends at 1015, above the buttons at 1032, so
    // more rows per page would need a new layout.
    const float y = 736 + 71 * row;
    // Both the world and the id must match, since the board mixes players of two worlds and an id
    // alone need not tell them apart.
    const bool own = runner.world == session.net->world && runner.owner == session.net->id;
    ui.Box(45, y, 630, 66, own ? Dark : row % 2 == 0 ? Pale : Cream);
    ui.T(std::to_string(runner.rank), 49, y, 52, 66, 29, own ? Yellow : runner.rank <= kPodium ? Red : Gold);
    ui.Actor(Figure::Ali, 136, y + 60, 64, false, std::max(0, runner.outfit));
    ui.Box(178, y + 17, 96, 32, RelayColor(runner.world), 4);
    ui.T(WorldName(runner.world), 178, y + 17, 96, 32, 20, Cream);
    ui.T(own ? runner.name + "  我" : runner.name, 286, y, 274, 66, 26, own ? Yellow : Ink, Left);
    ui.T(fmt::format("{} 分", runner.points), 560, y, 102, 66, 26, own ? Cream : Green, Right);
}

void Relay::DrawEmptyBoard(const RelayBoard& board) {
    // An incomplete board is worth fetching again, so it gets a refresh button. A complete one
    // without players can only be filled by running, so it leads to the run.
    const char* title = !board.complete ? "风信还没齐，稍后刷新"
                        : relayPrevious ? "上周无人递灯"
                                        : "抢个头棒，给小妖们带路";
    ui.Actor(Figure::Bluewing, 360, 880, 200);
    ui.T(title, 45, 904, 630, 76, 36, Ink, Mid, true);
    if (board.complete) {
        ui.B("去递灯", 200, 1000, 320, 92, Switcher(Tab::Run), Red, 33);
    } else {
        ui.B("刷新榜单", 200, 1000, 320, 92, Refresher(), Green, 33);
    }
}

void Relay::RelayContest(const RelayBoard& board) {
    ui.Box(45, 572, 630, 107, Dark);
    // Until both sides are merged there are no totals to compare, and the early return also guards
    // the dereferences below.
    if (!Merged(board)) {
        ui.T("两站还在核对成绩", 60, 579, 600, 54, 32, Cream, Mid, true);
        ui.T("递灯照常记分，封榜后再领奖。", 60, 632, 600, 38, 23, Yellow);
        return;
    }

    const RelaySide& home = *board.home;
    const RelaySide& away = *board.away;
    ui.T(home.name + "   我方", 60, 578, 180, 44, 22, Yellow, Left);
    ui.T(fmt::format("{} 分", home.points), 241, 578, 109, 44, 27, Cream, Right);
    ui.Box(359, 589, 2, 22, Pale.WithAlpha(0.4f), 0);
    ui.T(fmt::format("{} 分", away.points), 370, 578, 109, 44, 27, Cream, Left);
    ui.T("对方   " + away.name, 480, 578, 180, 44, 22, Yellow, Right);

    ui.Box(60, 626, 600, 10, kBarBase, 0);
    // The yellow part is the home side's share. With 300 points against 100 it is 0.75 of 600, or
    // 450 wide, and the three-wide mark starts at 508.5 to stand centred on the split at 510. When
    // neither side has points, the sum is zero and the division is skipped, leaving the bare bar.
    // The sum is taken in 64 bits to avoid overflow.
    if (const int64_t sum = int64_t{home.points} + away.points; sum > 0) {
        const float width = 600 * Clamp01(static_cast<float>(home.points) / sum);
        if (width > 0) ui.Box(60, 626, width, 10, Yellow, 0);
        ui.Box(58.5f + width, 622, 3, 18, Cream, 0);
    }
    ui.T(fmt::format("{} 人递灯", home.people), 60, 641, 180, 34, 20, Pale, Left);
    ui.T("驿站只比最高周分", 240, 641, 240, 34, 20, Cream);
    ui.T(fmt::format("{} 人递灯", away.people), 480, 641, 180, 34, 20, Pale, Right);
}

void Relay::RelayRewards(const RelayView& v) {
    // UsableView has made sure that last week's board and the gift list are there.
    const RelayBoard& board = *v.previous;
    ui.T("上周    " + board.title, 48, 502, 260, 60, 29, Ink, Left, true);
    ui.T(fmt::format("我送了 {} 棒   ·   {}", board.trips, RelayPlace(board)), 314, 502, 358, 60, 24, Green, Right);
    RelayContest(board);
    ui.T(Verdict(board), 45, 686, 630, 54, 24, Gold);
    // Gifts stand 108 apart. Two end at 954, just above the deadline text at 968, and a third
    // would run into it.
    for (int i = 0; i < std::ssize(*v.gifts); ++i) DrawGift(v, (*v.gifts)[i], 748 + 108 * i);
    ui.T("最迟在 " + NoticeTime(v.ends) + " 前领取   ·   北京时间", 45, 968, 630, 48, 22, Gold);
    ui.B("看上周榜", 55, 1032, 295, 72, Switcher(Tab::Board, true), Green, 29);
    ui.B("本周递灯", 370, 1032, 295, 72, Switcher(Tab::Run), Green, 29);
}

void Relay::DrawGift(const RelayView& v, const RelayGift& gift, float y) {
    std::string title = gift.name + "   " + Rules::ItemName(gift.item);
    if (gift.itemCount > 0) title += fmt::format(" ×{}", gift.itemCount);
    ui.Box(45, y, 630, 98, gift.ready ? kGiftReady : Pale);
    ui.Icon(FeastIcon(gift.item), 58, y + 11, 76);
    ui.T(title, 148, y + 8, 370, 46, 27, Ink, Left);
    ui.T(fmt::format("上周递灯满 {} 棒", gift.need), 148, y + 54, 370, 34, 22, Gold, Left);

    if (gift.ready) {
        // The gift and the deadline are copied, because the button may be pressed after the view
        // has been replaced. RelayClaim checks the time and the space again.
        const Action claim = [this, ends = v.ends, gift] { RelayClaim(ends, gift); };
        ui.B("领取", 526, y + 14, 138, 70, claim, Red, 29);
    } else {
        // A gift already claimed says so first. Otherwise two trips against a need of three read
        // as not reached, and with enough trips the gift is still waiting for the board to close.
        const char* status = gift.claimed ? "已领取" : v.previous->trips < gift.need ? "未达标" : "待封榜";
        ui.T(status, 526, y + 14, 138, 70, 25, gift.claimed ? Green : Gold);
    }
}

}  // namespace jichuan
