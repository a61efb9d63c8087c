// The gift tray's page: the checklist, the lines of one group, and the receipt.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>

#include "features/calendar/calendar/GiftTray.h"
#include "rules/Core.h"
#include "rules/Parcels.h"
#include "rules/RoadTables.h"
#include "station/StationAddress.h"
#include "ui/Choose.h"

namespace jichuan {
namespace {

// By the position of a group's bit.
constexpr std::array<int, 5> kGroupIcons{Art::Scroll, Art::Tower, Art::FestivalLamp, Art::Event, Art::Pages};
// Five low bits, 1 + 2 + 4 + 8 + 16, one for each entry of kGroupIcons. A sixth group would need a
// wider mask here as well as its icon.
constexpr int kAllGroups = 31;
constexpr int kPageLines = 5;

// A key that is neither an item nor "jade" falls back to the companion picture, so a total with an
// unlisted key still gets an icon.
int IconOf(std::string_view key) {
    const Rules::Item* item = Rules::Lookup(key);
    return item ? item->icon : key == "jade" ? Art::Jade : Art::Companion;
}

}  // namespace

// The receipt is tested before the tray is looked up, so it stays on the page even when no sound
// tray is in hand. Without a receipt, a missing tray or a failed frame ends the page early, which
// is also what makes the dereferences of `tray` below valid.
void GiftTray::ParcelPage() {
    frame.FairHead(state.receivedLines ? "收礼回执" : "一键收礼", true);
    if (state.receivedLines) return DrawReceipt(*state.receivedLines);
    const ParcelView* tray = CurrentTray();
    if (!tray || frame.Failed()) return state.parcelIssue ? DrawIssue(*state.parcelIssue) : frame.FairUnavailable(true);
    state.parcelGroup != 0 ? ParcelDetails(*tray) : DrawChecklist(*tray);
}

void GiftTray::DrawReceipt(const Lines& lines) {
    ui.T(fmt::format("已收下 {} 份礼", lines.size()), 40, 346, 640, 100, 58, Ink, Mid, true);
    ui.T("已存入" + WorldName(session.net->world) + " · " + session.h->name, 40, 450, 640, 50, 27, Green);
    ui.StoreLine(530);
    // At 134 high, rows start at 561, 695, 829 and 963. The fourth row's text ends at 1083, just
    // above the caption at 1096, so twelve totals fit.
    ParcelInventory(lines, kAllGroups, 561, 134);
    ui.T("本次所得  ·  信物按每位伙伴分别记账", 40, 1096, 640, 44, 23, Gold);

    const float y = 1146 + ui.FooterShift();
    ui.B("再看礼单", 40, y + 8, 240, 84, Link("parcel"), Green);
    ui.B("收好", 360, y, 320, 100, Back(), Red, 36);
}

void GiftTray::DrawIssue(std::string_view issue) {
    ui.Icon(Art::Scroll, 280, 400, 160);
    ui.T("请再核对礼单", 60, 590, 600, 84, 46, Ink, Mid, true);
    ui.T(issue, 60, 684, 600, 130, 28, Gold);
    ui.B("刷新礼单", 210, 850, 300, 96, Link("parcel"));
    ui.B("查看行囊", 240, 972, 240, 80, Link("bag"), Green);
}

// Needs parcelGroup to hold exactly one bit, because the number of its trailing zeros picks the
// name: group 4 gives index 2. Zero would index far outside the names, and ParcelPage keeps it out
// by drawing the checklist instead.
void GiftTray::ParcelDetails(const ParcelView& tray) {
    const Lines lines = LinesIn(tray, state.parcelGroup);
    const int count = std::ssize(lines);
    const int first = state.parcelFirst;
    const std::string& name = Rules::ParcelNames[std::countr_zero<unsigned>(state.parcelGroup)];
    ui.T(fmt::format("{} · 共 {} 份", name, count), 32, 318, 656, 64, 33, Green, Left);
    for (int i = first; i < std::min(count, first + kPageLines); ++i) {
        const float y = 394 + 134.f * (i - first);
        ui.Box(20, y, 680, 124, Rice);
        ui.StoreLine(y + 128, 20, 680);
        ui.T(lines[i].title, 44, y + 10, 632, 56, 34, Ink, Left, true);
        ui.T(Rules::ParcelText(lines[i]), 44, y + 68, 632, 44, 26, Green, Left);
    }
    // With 12 lines and `first` at 10 this reads 3 / 3: 10 / 5 + 1, and (12 + 4) / 5 rounded down.
    // It relies on `first` being a multiple of kPageLines, which holds because DrawGroup starts it
    // at 0 and the buttons below move it by whole pages.
    ui.T(fmt::format("第 {} / {} 页", first / kPageLines + 1, (count + kPageLines - 1) / kPageLines), 160, 1074, 400,
         50, 25, Gold);

    const float y = 1146 + ui.FooterShift();
    if (first > 0) ui.B("上一页", 20, y + 8, 176, 84, Choose(shell, state.parcelFirst, first - kPageLines), Green);
    if (first + kPageLines < count) {
        ui.B("下一页", 524, y + 8, 176, 84, Choose(shell, state.parcelFirst, first + kPageLines), Green);
    }
    ui.B("回到礼单", 212, y, 296, 100, Back(), Red, 36);
}

void GiftTray::DrawChecklist(const ParcelView& tray) {
    ui.T("只收已达标的礼 · 不会自动消费", 30, 314, 660, 56, 26, Green);
    for (int row = 0; row < std::ssize(kGroupIcons); ++row) DrawGroup(tray, row);

    // Counts lines, not groups: one ticked group with three lines gives 3, the number DrawButtons
    // puts on the claim button.
    const int ticked = std::ssize(LinesIn(tray, state.parcelMask));
    if (ticked > 0) {
        // A height of 51 is under the limit for icons in ParcelInventory, so these rows are text
        // alone. Four of them end at 1047, above the note at 1072.
        ParcelInventory(tray.lines, state.parcelMask, 848, 51);
    } else {
        ui.T(tray.lines.empty() ? "这张礼单已经收齐" : "请勾选上方的礼物来源", 40, 890, 640, 90, 38, Green, Mid, true);
    }
    // An empty string means that nothing stands in the way. Any other text replaces the note in
    // red and also makes DrawButtons offer the bag in place of the claim.
    const std::string block = ticked > 0 ? Block(tray) : "";
    ui.T(block.empty() ? "其他玩法的奖励，请从日历前往原处领取。" : block, 30, 1072, 660, 56, 25,
         block.empty() ? Gold : Red);
    DrawButtons(Rules::ParcelMask(tray.lines), ticked, !block.empty());
}

// Row 3 stands for bit 8, so the rows, kGroupIcons and the names must keep the same order.
void GiftTray::DrawGroup(const ParcelView& tray, int row) {
    const int bit = 1 << row;
    const int count = std::ssize(LinesIn(tray, bit));
    const bool ticked = state.parcelMask & bit;
    const float y = 382 + 88.f * row;
    Picture& card = ui.Box(20, y, 680, 81, ticked ? Rice : Pale);
    ui.Box(40, y + 18, 45, 45, ticked ? Green : Cream, 5);
    if (ticked) ui.T("收", 40, y + 18, 45, 45, 29, Cream, Mid, true);
    ui.Icon(kGroupIcons[row], 102, y + 8, 65);
    ui.T(Rules::ParcelNames[row], 182, y + 8, 230, 65, 33, count > 0 ? Ink : Gold, Left, true);
    ui.T(count > 0 ? fmt::format("{} 份", count) : "暂无", 412, y + 8, 130, 65, 27, ticked ? Red : Gold, Right);
    // An empty group is drawn but gets no tap targets, so it can be neither ticked nor opened from
    // its row.
    if (count == 0) return;

    const auto openDetails = [this, bit] {
        state.parcelGroup = bit;
        // The offset left by another group could lie past the end of this one, so each opening
        // starts at the first line.
        state.parcelFirst = 0;
        shell.Draw();
    };
    // The exclusive or flips this group's bit and leaves the others: mask 5 with bit 4 becomes 1.
    // The area ends at x 556, short of the details button at 566, so the two don't compete for a
    // tap.
    ui.TapArea(20, y, 536, 81, Choose(shell, state.parcelMask, state.parcelMask ^ bit), &card);
    ui.B("明细", 566, y + 5, 124, 71, openDetails, Green, 28);
}

void GiftTray::DrawButtons(int present, int ticked, bool blocked) {
    const float y = 1146 + ui.FooterShift();
    const auto left = [&](std::string_view label, Action tap) {
        ui.B(label, 40, y + 8, 240, 84, std::move(tap), Green);
    };
    const auto right = [&](std::string_view label, Action tap) {
        ui.B(label, 360, y, 320, 100, std::move(tap), Red, 36);
    };
    if (present == 0) {
        left("返回", Back());
        // cameFromCalendar is asked when the button is tapped, not when it is drawn. It must be
        // set by then, since calling an empty std::function throws.
        return right("回到日历", [this] { cameFromCalendar() ? shell.NavigateBack() : shell.Go("calendar"); });
    }
    const bool all = state.parcelMask == present;
    // Unless the ticked groups match those present exactly, the button ticks them all: 5 against a
    // present mask of 7 sets 7, while 7 against 7 clears to 0.
    left(all ? "取消全选" : "全部选中", Choose(shell, state.parcelMask, all ? 0 : present));
    // Must come before the test of `ticked`: DrawChecklist reports a block only with something
    // ticked, so the other order would offer the claim anyway.
    if (blocked) return right("整理行囊", Link("bag"));
    if (ticked > 0) right(fmt::format("收下 {} 份", ticked), [this] { AskForParcels(); });
}

// Three totals to a row; a row that is tall enough has their icons above them.
void GiftTray::ParcelInventory(const Lines& lines, int mask, int top, int height) {
    const bool large = height > 80;
    int entry = 0;
    for (const auto& [key, amount] : Rules::ParcelTotal(lines, mask)) {
        // Entry 4 lands in column 1 of row 1, so x is 250 and y is one height below `top`. The
        // division by 3 in the next line has to stay a whole-number one, or the rows would slant.
        const float x = 25 + 225.f * (entry % 3);
        const float y = top + static_cast<float>(height) * (entry / 3);
        if (large) ui.Icon(IconOf(key), x + 74, y, 72);
        ui.T(fmt::format("{} +{}", Rules::ParcelName(key), amount), x, large ? y + 74 : y, 220, 46, 27,
             key == "jade" ? Red : Green);
        ++entry;
    }
}

}  // namespace jichuan
