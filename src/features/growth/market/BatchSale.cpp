/*
 * Runs the batch sale as two sheets over the bag, a list for choosing counts and a review for
 * confirming them. Both work on saleArg, which packs the counts into one number that is also the
 * argument sent with the sale. Edits change that number and redraw, and the totals are worked out
 * from it again for each drawing and each check. Market holds which sheet is open and the revision
 * it was quoted on, so opening, turning back and sending go through it.
 */
#include "features/growth/market/BatchSale.h"

#include <fmt/core.h>

#include "features/growth/market/Market.h"
#include "rules/Core.h"
#include "rules/Market.h"

namespace jichuan {

void BatchSale::OpenSale() {
    saleArg = 0;
    for (const Rules::SaleLine& line : Rules::SaleLines) {
        // Starts with one of each kind that can be sold. If the place values were 1, 10 and 100
        // and the middle kind had nothing to spare, the result would be 101.
        if (line.Limit(*session.h) > 0) saleArg += line.digit;
    }
    market.OpenQuote(MarketView::Sale);
}

void BatchSale::DrawSheet() {
    if (market.View() == MarketView::Sale) SaleList();
    if (market.View() == MarketView::Review) SaleReview();
}

BatchSale::Quote BatchSale::CurrentQuote() const {
    Quote quote;
    // SaleQuote fills the units and coins through its arguments and returns the reason for a
    // refusal, empty when the sale may go ahead.
    quote.refusal = Rules::SaleQuote(*session.h, saleArg, quote.units, quote.coins);
    return quote;
}

Action BatchSale::Editing(int line, int count) {
    // The button holds the full count it asks for, fixed when the row was drawn, not a step.
    // Repeating the same action before a redraw therefore sets the same count again.
    return [this, line, count] { EditSale(Rules::SaleLines[line], count); };
}

void BatchSale::EditSale(const Rules::SaleLine& line, int count) {
    // The two bounds keep a line's digit from borrowing from or carrying into its neighbour. This
    // relies on the limit staying at 9 or below.
    if (count < 0) return shell.Tell("这件山货已排除");
    if (count > line.Limit(*session.h)) {
        return shell.Tell(fmt::format("每种最多售 {} 件，至少保留 1 件", Rules::MarketBatch));
    }
    // Adds only the difference at this line's place. With a place value of 10, going from 3 to 5
    // adds 20, so 132 becomes 152 and the other digits stay.
    saleArg += line.digit * (count - line.Count(saleArg));
    shell.Draw();
}

Action BatchSale::Checked(Action next) {
    return [this, next = std::move(next)] {
        // The quote is taken at the tap, not at the drawing, so a change of state in between is
        // still noticed.
        const std::string refusal = CurrentQuote().refusal;
        refusal.empty() ? next() : shell.Tell(refusal);
    };
}

void BatchSale::SaleList() {
    market.MarketPaper(226, 1052);
    ui.T("山货估价单", 86, 249, 548, 60, 42, Ink, Mid, true);
    ui.T(fmt::format("只收这三种山货，每种留 1 件，单次最多卖 {} 件", Rules::MarketBatch), 80, 307, 560, 39, 22, Gold);
    // Three rows start at 359, 502 and 645, and the last ends at 776, above the totals at 798.
    for (int line = 0; line < std::ssize(Rules::SaleLines); ++line) DrawLine(line, 359 + 143 * line);

    const auto [refusal, units, coins] = CurrentQuote();
    ui.Box(78, 798, 564, 119, Dark);
    ui.T(fmt::format("已选 {} 件", units), 98, 802, 245, 53, 28, Cream, Left);
    ui.T(fmt::format("估价  {} 钱", coins), 329, 800, 293, 57, 32, Yellow, Right);
    ui.T(refusal.empty() ? "核对清单后再出售，取消不扣物品" : refusal, 93, 857, 534, 46, 23, Cream);

    const Action review = Checked([this] { market.ShowSheet(MarketView::Review); });
    ui.B("取消", 81, 937, 234, 77, market.Closing(), Green, 31);
    // Grey does not disable the button: a tap then tells the player the reason for the refusal.
    ui.B("核对清单", 337, 937, 301, 77, review, refusal.empty() ? Red : MarketGrey, 31);
}

void BatchSale::DrawLine(int index, float y) {
    const Rules::SaleLine& line = Rules::SaleLines[index];
    const Rules::Item& item = *line.item();
    const int count = line.Count(saleArg);
    const int limit = line.Limit(*session.h);

    ui.Box(78, y, 564, 131, count > 0 ? Pale : Color::FromBytes(244, 236, 220));
    ui.Icon(item.icon, 88, y + 8, 66);
    ui.T(item.name, 158, y + 11, 95, 52, 31, Ink, Left, true);
    ui.T(fmt::format("有 {}", item.Read(*session.h)), 94, y + 72, 169, 42, 23, Gold, Left);
    // At zero this asks for -1, which EditSale answers with a message instead of a change.
    ui.B("－", 251, y + 19, 68, 65, Editing(index, count - 1), count > 0 ? Green : MarketGrey, 32);
    ui.T(std::to_string(count), 319, y + 15, 77, 69, 32, Ink);
    ui.B("＋", 396, y + 19, 68, 65, Editing(index, count + 1), count < limit ? Green : MarketGrey, 32);
    if (count > 0) {
        ui.B("排除", 506, y + 19, 118, 65, Editing(index, 0), Gold, 26);
    } else {
        // With nothing to spare the button still asks for 1, and EditSale explains the limit.
        ui.B(limit > 0 ? "加入" : "留用", 506, y + 19, 118, 65, Editing(index, 1), limit > 0 ? Green : MarketGrey, 26);
    }
    ui.T(fmt::format("每件 {} 钱     ·     小计 {} 钱", line.price, line.price * count), 260, y + 88, 364, 38, 22,
         Green);
}

void BatchSale::SaleReview() {
    market.MarketPaper(286, 949);
    ui.T("确认出售", 88, 310, 544, 66, 44, Ink, Mid, true);
    ui.T("山货", 99, 381, 186, 42, 24, Gold, Left);
    ui.T("卖后保留", 270, 381, 199, 42, 24, Gold);
    ui.T("收入", 491, 381, 120, 42, 24, Gold, Right);
    int row = 0;
    for (const Rules::SaleLine& line : Rules::SaleLines) {
        // The row number advances only for chosen lines, so a skipped kind leaves no gap.
        if (line.Count(saleArg) > 0) DrawReviewLine(line, 428 + 82 * row++);
    }

    const auto [refusal, units, coins] = CurrentQuote();
    const int purse = session.h->coins;
    ui.T(fmt::format("共 {} 件    ·    收入 {} 铜钱", units, coins), 80, 678, 560, 61, 31, Red);
    ui.T(refusal.empty() ? fmt::format("铜钱  {}   →   {}", purse, purse + coins) : refusal, 80, 740, 560, 56, 26,
         Green);

    // The sale passes two checks: the rules judge the counts here, then SubmitMarket tests the
    // open sheet and the revision.
    const Action sell = Checked([this] { market.SubmitMarket(MarketView::Review, "sell", saleArg); });
    ui.B("返回修改", 82, 828, 257, 79, market.Closing(), Green, 30);
    ui.B("确认出售", 359, 828, 277, 79, sell, refusal.empty() ? Red : MarketGrey, 30);
}

void BatchSale::DrawReviewLine(const Rules::SaleLine& line, float y) {
    const Rules::Item& item = *line.item();
    const int count = line.Count(saleArg);
    ui.Box(83, y, 554, 75, Pale);
    ui.Icon(item.icon, 94, y + 8, 58);
    ui.T(fmt::format("{} ×{}", item.name, count), 156, y + 5, 147, 65, 25, Ink, Left);
    ui.T(std::to_string(item.Read(*session.h) - count), 296, y + 5, 147, 65, 25, Ink);
    ui.T(fmt::format("+{} 钱", line.price * count), 473, y + 5, 138, 65, 25, Green, Right);
}

}  // namespace jichuan
