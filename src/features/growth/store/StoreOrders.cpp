// The store's records: simulated orders, their refunds, and the jade ledger.
#include <fmt/core.h>

#include "features/growth/store/JadeStore.h"

namespace jichuan {
namespace {

// Six rows from 444 end with a line at 1008, just above the pager buttons at 1018. Three rows
// below the open-order panel start at 720 and end at 999. A larger pitch would run into the
// buttons.
constexpr int kRowPitch = 95;

// Widened before the addition, so that the sum of purchase and bonus cannot overflow an int.
int64_t Credit(const ShopOrder& order) {
    return int64_t{order.jade} + order.bonus;
}

// The word is also the label of the link that opens the refund sheet, so a delivered order reads
// differently while it can still be refunded. A state not listed here falls through to the word
// for cancelled.
const char* StateWord(const ShopOrder& order) {
    if (order.state == "pending") return "待确认";
    if (order.state == "paid") return "待验单";
    if (order.state == "delivered") return order.canRefund ? "模拟退款" : "已到账";
    if (order.state == "refunded") return "已退款";
    return order.state == "expired" ? "已过期" : "已取消";
}

// A completed refund is tested first, so it shows its time whatever canRefund says. When no refund
// is possible, the station's own hint explains why.
std::string RefundNote(const ShopOrder& order) {
    if (order.state == "refunded") return "模拟退款时间  " + StoreDate(order.refunded);
    if (order.canRefund) return "仅可退最近一笔未使用的模拟订单。\n到账 24 小时内可申请，加赠灯玉将一并回收。";
    return order.refundHint;
}

}  // namespace

void JadeStore::StoreOrders(const Shop& shop) {
    for (const ShopOrder& order : shop.orders) {
        // The refund sheet replaces the whole list. If the reviewed order is no longer among the
        // orders, the loop finds nothing and the list is drawn as usual.
        if (storeReview != 0 && order.id == storeReview) return StoreRefund(order);
    }

    ui.T(fmt::format("最近 20 笔 · 扣除退款后模拟确认 {} 笔，共 {}", shop.paid, StoreYuan(shop.cents)), 50, 375, 620,
         57, 24, Gold);
    if (shop.orders.empty()) return StoreEmpty(Art::Book, "还没有模拟订单", "订单仅用于测试，模拟确认不会扣款。");
    ui.StoreLine(435);

    const bool panel = PendingFirst(shop);
    if (panel) DrawOpenOrder(shop.orders.front());
    // The open order already has its panel, so the pager counts without it and each index is
    // shifted by one: with 5 orders it pages over 4, and its index 0 is shop.orders[1].
    const int skipped = panel ? 1 : 0;
    for (const auto [index, row] : StorePager(std::ssize(shop.orders) - skipped, panel ? 3 : 6)) {
        DrawOrder(shop.orders[skipped + index], (panel ? 720 : 444) + kRowPitch * row);
    }
}

// Called only when PendingFirst holds, so the order is either pending or paid, and whatever is not
// paid here can be treated as pending.
void JadeStore::DrawOpenOrder(const ShopOrder& order) {
    ui.T(fmt::format("模拟订单 {}  ·  {}", order.id, order.title), 61, 437, 472, 50, 30, Ink, Left);
    ui.StoreSeal(StateWord(order), 550, 442, 103, 40, false);
    StoreFigure("模拟金额", StoreYuan(order.cents), 54, 486, 160);
    ui.Box(249, 497, 1.6f, 54, Rule, 0);
    StoreFigure("实际扣款", "0 元", 265, 486, 120);
    ui.Box(421, 497, 1.6f, 54, Rule, 0);
    StoreFigure("预计到账", fmt::format("{} 灯玉", Credit(order)), 431, 486, 222);
    ui.T(order.state == "paid" ? "已模拟确认。刷新或重新登录也会自动补发。"
                               : fmt::format("北京时间 {} 前确认，不会扣款", StoreDate(order.expires)),
         51, 561, 618, 39, 24, Gold);
    DrawOrderButtons(order);
    ui.StoreLine(708);
}

// A paid order can only be collected; a pending one can be cancelled or confirmed. With a help
// desk the other buttons move right and change width to make room for its button, which ends at
// 190.
void JadeStore::DrawOrderButtons(const ShopOrder& order) {
    const int id = order.id;
    const bool help = session.HasHelp();
    const auto consult = [this, id] { OpenHelp(id); };
    if (help) ui.B("咨询", 58, 600, 132, 88, consult, Green, 28);
    if (order.state == "paid") {
        ui.B("验单领取", help ? 207 : 179, 600, help ? 454 : 362, 88, Sending("deliver", 0, id));
    } else {
        ui.B("取消订单", help ? 203 : 69, 600, help ? 214 : 272, 88, Sending("cancel", 0, id), Green);
        ui.B("确认模拟", help ? 431 : 379, 600, help ? 230 : 272, 88, Sending("confirm", 0, id), Red, 31);
    }
}

void JadeStore::DrawOrder(const ShopOrder& order, float y) {
    const bool help = session.HasHelp();
    // The text ends at 385 when the help link at 393 is drawn, and otherwise runs on to 503, just
    // short of the state at 513.
    const float width = help ? 328 : 446;
    ui.StoreLine(y + 89);
    ui.T(fmt::format("订单 {}   {}", order.id, order.title), 57, y, width, 43, 27, Ink, Left);
    ui.T(fmt::format("{}   模拟 {}   灯玉 {}", StoreDate(order.created), StoreYuan(order.cents), Credit(order)), 57,
         y + 43, width, 38, 24, Gold, Left);
    // Only the id is captured: the order is a reference into shop data that may be gone by the
    // time of the tap.
    if (help) ui.QuietLink("咨询", 393, y - 3, 112, 88, [this, id = order.id] { OpenHelp(id); });
    // Only orders that were once delivered have a refund sheet to open; the others show their
    // state as plain text.
    if (order.state == "delivered" || order.state == "refunded") {
        ui.QuietLink(StateWord(order), 513, y - 3, 148, 88, Reviewing(order.id), 25);
    } else {
        ui.T(StateWord(order), 512, y + 7, 148, 70, 27, Gold);
    }
}

void JadeStore::StoreRefund(const ShopOrder& order) {
    const bool refunded = order.state == "refunded";
    ui.Icon(Art::Jade, 300, 381, 120);
    ui.T(fmt::format("模拟订单 {}   {}", order.id, order.title), 56, 504, 608, 58, 36, Ink);
    ui.T(fmt::format("北京时间 {} 到账", StoreDate(order.delivered)), 55, 566, 610, 43, 25, Gold);
    ui.StoreLine(620, 75, 570);
    StoreFigure("模拟金额", StoreYuan(order.cents), 70, 630, 150);
    StoreFigure("实付", "0 元", 250, 630, 126);
    StoreFigure("现金退款", "0 元", 416, 630, 172);
    ui.StoreLine(719, 75, 570);
    ui.T(fmt::format("{} {} 灯玉", refunded ? "已回收" : "退款需回收", Credit(order)), 51, 730, 618, 61, 36, Ink);
    ui.T(fmt::format("含原购 {} 灯玉及加赠 {} 灯玉", order.jade, order.bonus), 55, 792, 610, 43, 25, Green);
    ui.T(RefundNote(order), 60, 846, 600, 86, 25, Gold);

    // Order 0 stands for no review, so this leads back to the list.
    ui.B("返回订单", 68, 951, 270, 88, Reviewing(0), Green);
    // Three endings: a refund that can be requested, one already made, and one that is not
    // possible, for which RefundNote above gives the reason.
    if (order.canRefund) {
        ui.B("确认模拟退款", 380, 951, 270, 88, Sending("refund", 0, order.id), Red, 29);
    } else if (refunded) {
        ui.StoreSeal("已模拟退款", 440, 970, 150, 50, true);
    } else {
        ui.T("暂不能退款", 380, 956, 270, 78, 26, Gold);
    }
}

void JadeStore::DrawLedger(const Shop& shop) {
    constexpr int kPageSize = 6;
    ui.T("灯玉收支 · 最近 40 笔 · 北京时间", 50, 375, 620, 58, 25, Gold);
    if (shop.ledger.empty()) return StoreEmpty(Art::Jade, "暂无灯玉收支", "获得或使用灯玉后，可以在这里查账。");
    ui.StoreLine(435);

    for (const auto [index, row] : StorePager(std::ssize(shop.ledger), kPageSize)) {
        const ShopEntry& entry = shop.ledger[index];
        const float y = 444 + kRowPitch * row;
        const bool income = entry.amount > 0;
        ui.StoreLine(y + 89);
        ui.T(entry.note, 57, y + 1, 430, 44, 28, Ink, Left);
        ui.T(fmt::format("{}    余额 {}", StoreDate(entry.at), entry.balance), 57, y + 45, 430, 38, 24, Gold, Left);
        // The minus sign comes with the number, so only income needs its sign added: 30 reads +30
        // and -30 stays as it is.
        ui.T(fmt::format("{}{}", income ? "+" : "", entry.amount), 494, y + 5, 161, 75, 35, income ? Green : Ink,
             Right);
    }
}

}  // namespace jichuan
