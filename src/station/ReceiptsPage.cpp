/*
 * Paints the receipts page from the shared `PostState`: a common header, then one layout for the
 * current view. Nothing is changed while drawing; the buttons carry actions that do so later.
 * Turning a page or refreshing goes through `ReadBook`, which empties the book and redraws, while
 * most verdict buttons go through `CloseTo`, so that the verdict is closed before the page is
 * left. The locked views offer only a check, a discard or the way back to the title.
 */
#include <fmt/core.h>

#include <limits>

#include "station/CourierPicture.h"
#include "station/PostKeeper.h"
#include "station/Receipts.h"
#include "station/SlipTexts.h"
#include "station/StationAddress.h"
#include "station/Times.h"

namespace jichuan {
namespace {

// Pressed a little askew, as by hand.
void DrawStamp(Kit& ui, std::string_view text) {
    Node& stamp = ui.R("印", 23, 351, 190, 80);
    stamp.SetPivot({0.5f, 0.5f});
    stamp.SetRotation(3);
    Kit::Inside inside(ui, stamp);
    ui.Box(15, 9, 160, 62, Red, 6);
    // Inset by 3 on each side (15 + 3 = 18, 160 - 6 = 154), this box leaves a red frame 3 wide.
    ui.Box(18, 12, 154, 56, Rice, 4);
    ui.T(text, 0, 0, 190, 80, 41, Red, Mid, true);
}

}  // namespace

void Receipts::ReceiptPage() {
    DrawHeader();
    switch (shown.postView) {
    case PostView::List:
        // No book means either still loading or failed; the warning, when there is one, tells
        // which and takes the place of the loading text.
        if (!shown.book) {
            DrawEmpty(shown.postWarning.empty() ? "正在取信" : shown.postWarning, "仅查询当前角色的记录。");
        } else if (shown.book->total == 0) {
            DrawEmpty("尚无回执", "驿站会留下最近 128 次成功操作。\n升级前的历史不会补记。");
        } else {
            DrawList(*shown.book);
        }
        break;
    case PostView::Detail:
        // Both this view and `Applied` need `openedSlip` to be set before the redraw, since it is
        // dereferenced unchecked.
        DrawSlip(*shown.openedSlip);
        DrawDetailActions(*shown.openedSlip);
        break;
    case PostView::Applied:
        DrawSlip(*shown.openedSlip);
        DrawVerdictActions();
        break;
    case PostView::Absent:
        DrawMessage("未生效", "驿站已拦下这次操作，迟到的请求也不会生效。\n如需继续，请回到原页面重新操作。");
        DrawHoldings();
        DrawVerdictActions();
        break;
    case PostView::Unknown:
        DrawMessage("结果待查", "驿站没有足够记录确认结果。请先查看回执、\n订单和角色进度，避免重复提交。");
        DrawHoldings();
        DrawVerdictActions();
        break;
    case PostView::Check: DrawCheck(); break;
    case PostView::Storage: DrawStorage(); break;
    }
}

void Receipts::DrawHeader() {
    const PostView view = shown.postView;
    ui.Box(-1200, -1200, 3120, 3680, Color::FromBytes(250, 245, 232, 247), 0);
    ui.B(shown.PostLocked() ? "退出" : "返回", 18, 15, 110, 78, Back(), Green, 30);
    ui.T("驿站回执", 144, 1, 273, 100, 52, Ink, Left, true);
    ui.T(fmt::format("{}   #{}", WorldName(session.net->world), session.net->id), 412, 11, 281, 46, 25, Green, Right);
    ui.T("驿站时间  ·  东八区", 402, 53, 291, 39, 22, Gold, Right);
    CourierPicture(ui, view == PostView::List || view == PostView::Detail || view == PostView::Applied, 104, 232);
    ui.Box(0, 334, 720, 2, Rule, 0);
}

void Receipts::DrawList(const ReceiptBook& book) {
    ui.T(fmt::format("最近 {} 笔", book.total), 32, 338, 272, 71, 35, Ink, Left, true);
    ui.T("仅列成功操作   ·   点开看收支", 290, 342, 399, 64, 25, Gold, Right);
    // `y` lies inside the row, not at its top: a tap area runs from y - 45 for 88, here 411 to
    // 499, and the step of 92 leaves a gap of 4 before the next.
    float y = 456;
    for (const ReceiptEntry& slip : book.rows) {
        DrawRow(slip, y);
        y += 92;
    }

    const int page = shown.postPage;
    // Rounds up, so a last page that is only partly filled counts: `kPageRows` + 1 receipts make 2
    // pages. The total is above zero here, as `ReceiptPage` handles the empty book, so there is at
    // least one page.
    const int pages = (book.total + ReceiptBook::kPageRows - 1) / ReceiptBook::kPageRows;
    // The inner action owns a copy of the index, because it runs long after this method has
    // returned.
    const auto turnTo = [this](int index) { return [this, index] { ReadBook(index); }; };
    ui.Box(26, 1154, 668, 2, Rule, 0);
    if (page > 0) ui.B("上一页", 22, 1170, 185, 88, turnTo(page - 1), Green, 31);
    ui.B(fmt::format("刷新   {} / {}", page + 1, pages), 223, 1170, 274, 88, turnTo(page), Green, 30);
    if (page + 1 < pages) ui.B("下一页", 513, 1170, 185, 88, turnTo(page + 1), Green, 31);
}

void Receipts::DrawRow(const ReceiptEntry& slip, float y) {
    ui.InkDab(24, y - 47, 672, 3, Rule);
    ui.T(SlipTime(slip.at), 39, y - 42, 174, 46, 24, Gold, Left);
    ui.T(fmt::format("卷 {}", slip.rev), 39, y, 173, 38, 21, Green, Left);
    Label& title = ui.T(slip.title, 227, y - 45, 415, 48, 30, Ink, Left, true);
    ui.T(SlipPreview(SlipLines(slip, session)), 227, y, 425, 39, 24, Gold, Left);
    ui.InkArrow(666, y - 3, false, Gold);
    // Captures the slip by value. The reference points into `shown.book`, which `ReadBook` resets,
    // and `OpenSlip` needs the entry itself.
    const Action open = [this, slip] { OpenSlip(slip); };
    ui.TapArea(24, y - 45, 672, 88, open, &title);
}

void Receipts::DrawEmpty(std::string_view headline, std::string_view note) {
    ui.T(headline, 30, 460, 660, 93, 51, Ink, Mid, true);
    ui.T(note, 48, 580, 624, 130, 30, Gold);
    const Action refresh = [this] { ReadBook(shown.postPage); };
    ui.B("刷新", 216, 788, 288, 96, refresh, Green, 35);
}

void Receipts::DrawSlip(const ReceiptEntry& slip) {
    const bool verdict = shown.postView == PostView::Applied;
    // A time of zero marks a receipt without details, which `ValidVerdict` accepts for an applied
    // write. Its items must not be read, as `SlipLines` expects one for each entry in the rules,
    // so a plain text takes the place of the cells.
    const bool detailed = slip.at != 0;
    DrawStamp(ui, verdict ? "已生效" : "已收录");
    ui.T(slip.title, 218, 350, 472, 80, 43, Ink, Left, true);
    ui.T(fmt::format("{}    ·    卷 {}", detailed ? SlipTime(slip.at) : "旧版回执", slip.rev), 36, 433, 644, 48, 26,
         Gold, Left);

    if (detailed) {
        ui.T("物资变动", 32, 492, 231, 58, 31, Ink, Left, true);
        ui.T("变化来自本次操作，现有以查阅时为准", 225, 494, 464, 55, 23, Gold, Right);
        const std::vector<SlipLine> lines = SlipLines(slip, session);
        for (int n = 0; n < std::ssize(lines); ++n) DrawCell(lines[n], n % 2 == 0 ? 27 : 367, 560 + 82 * (n / 2));
    } else {
        ui.T("驿站确认操作已生效。\n当时未记录明细，请查看现有物资。", 42, 605, 636, 160, 31, Ink);
    }
    ui.T(verdict ? "已同步角色进度，请勿重复提交。" : "修为、战斗进度和装扮请在对应页面查看。", 33, 1060, 654, 70, 27,
         Green);
}

void Receipts::DrawCell(const SlipLine& line, float x, float y) {
    const bool changed = line.change != 0;
    // Zero is tested first, or an unchanged resource would be coloured as a loss.
    const Color ink = !changed ? Gold : line.change > 0 ? Green : Red;
    ui.Box(x, y, 325, 77, changed ? Pale : Rice, 5);
    ui.Icon(line.icon, x + 5, y + 11, 55);
    ui.T(line.name, x + 62, y + 2, 119, 70, 25, Ink, Left);
    ui.T(changed ? SlipChange(line.change) : "无变化", x + 178, y + 1, 137, 40, 26, ink, Right);
    ui.T(fmt::format("现有 {}", line.held), x + 171, y + 39, 144, 35, 21, Gold, Right);
}

void Receipts::DrawMessage(std::string_view heading, std::string_view body) {
    ui.T(heading, 26, 376, 668, 98, 52, Ink, Mid, true);
    if (const auto& ticket = keeper.Ticket()) {
        const std::string& rid = ticket->Rid();
        ui.Box(49, 506, 622, 169, Pale, 7);
        ui.T(ticket->Title(), 68, 511, 584, 84, 42, Ink, Mid, true);
        // Only the tail of the number is shown. It needs at least six characters: with fewer the
        // subtraction wraps round and `substr` throws.
        ui.T(SlipTime(ticket->At()) + "    ·    编号尾号 " + rid.substr(rid.size() - 6), 61, 594, 598, 67, 27, Gold);
    }
    ui.T(body, 47, 700, 626, 153, 29, Ink);
}

void Receipts::DrawCheck() {
    // Without station support `ResolvePost` would return without sending anything, so the button
    // is left out and only the way to the title remains.
    const bool checkable = session.ReceiptStation();
    DrawMessage("上次操作待核对", checkable ? "回信中断。请向驿站确认上次操作的结果。\n核对时只查编号，不会重新提交。"
                                            : "这座驿站暂不支持核对，请升级到 1.16 版。");
    if (checkable) {
        // A warning replaces the usual hint and turns it red; the check button stays, so the
        // player can try again.
        const bool warned = !shown.postWarning.empty();
        ui.T(warned ? shown.postWarning : "退出后，登录同一角色可继续核对。", 35, 878, 650, 79, 28,
             warned ? Red : Gold);
        const Action resolve = [this] { ResolvePost(); };
        ui.B("核对上次操作", 122, 993, 476, 110, resolve, Red, 39);
    }
    DrawSignOut();
}

void Receipts::DrawStorage() {
    DrawMessage("请检查存储", shown.postWarning);
    // Discarding gives up the means of checking the write, so it happens only from inside the
    // confirmation.
    const auto askDiscard = [this] {
        shell.Ask("清理损坏的编号？", "此后无法凭编号核对。请先查回执和订单，再决定是否操作。角色进度会保留。",
                  "清理编号", Art::Goose, [this] { keeper.DiscardDamaged(); });
    };
    if (shown.damagedTicket) ui.B("清理损坏编号", 125, 993, 470, 110, askDiscard, Green, 35);
    DrawSignOut();
}

void Receipts::DrawHoldings() {
    // The balance is read from the session at drawing time. These verdicts come with no slip to
    // show, so current holdings are what the player can judge by.
    ui.T("查阅时持有", 35, 883, 650, 65, 31, Gold);
    ui.T(SlipBalance(session), 35, 947, 650, 89, 32, Ink);
}

void Receipts::DrawSignOut() {
    // Does not call `CloseVerdict`, since no verdict has been reached in the views that draw this
    // button.
    const Action signOut = [this] { shell.BackTitle(); };
    ui.B("返回标题", 202, 1132, 316, 99, signOut, Green, 33);
}

void Receipts::DrawDetailActions(const ReceiptEntry& slip) {
    const Action back = [this] { PostBack(); };
    // The bound on the revision keeps the narrowing cast below from turning it into another
    // number.
    if (session.HasHelp() && !session.h->fighting && slip.rev <= std::numeric_limits<int>::max()) {
        const int rev = static_cast<int>(slip.rev);
        ui.B("返回回执簿", 24, 1148, 325, 101, back, Green, 32);
        const Action ask = [this, rev] { hooks.askAbout(rev); };
        ui.B("咨询此笔", 364, 1148, 332, 101, ask, Red, 32);
    } else {
        ui.B("返回回执簿", 194, 1150, 332, 101, back, Green, 34);
    }
}

// The middle button, when there is one, leads to where the write's effect can be seen.
void Receipts::DrawVerdictActions() {
    const auto& ticket = keeper.Ticket();
    const bool fighting = session.h->fighting;
    const bool letter = !fighting && ticket && ticket->ForHelpDesk() && session.HasHelp();
    // An unknown verdict offers the store whatever the ticket was for, and even without one.
    // During a fight neither middle button appears.
    const bool order = !fighting && (shown.postView == PostView::Unknown || (ticket && ticket->ForStore()));
    const bool three = letter || order;

    // Three buttons span 24-201, 211-430 and 440-696; two span 24-313 and 327-697. The widths here
    // and in the last call must change together.
    ui.B("回执簿", 24, 1148, three ? 177 : 289, 101, CloseTo("receipts"), Green, 32);
    // The letter is tested before the order, so an unknown verdict on a help desk ticket, where
    // both can be true, gets the letter button.
    if (letter && hooks.canResumeLetter()) {
        ui.B("恢复草稿", 211, 1148, 219, 101, hooks.restoreLetter, Red, 32);
    } else if (letter) {
        ui.B("查看信访", 211, 1148, 219, 101, CloseTo("helpdesk"), Green, 32);
    } else if (order) {
        ui.B("核对订单", 211, 1148, 219, 101, CloseTo("store"), Green, 32);
    }
    // Both labels close the verdict and go to the same target; only the wording depends on the
    // fight.
    ui.B(fighting ? "继续战斗" : "回到山居", three ? 440 : 327, 1148, three ? 256 : 370, 101, CloseTo("home"), Red, 33);
}

}  // namespace jichuan
