/*
 * Keeps a book of simulated top-up orders for each player and moves an order on only after
 * checking its present state. A new order goes in at the front and is refused while the front one
 * is pending or paid, so a look at the front tells whether one is open. Delivery pays jade through
 * the purse and notes the ledger row it made, and a refund later looks for that row to decide
 * whether the jade is untouched. Confirming and cancelling test the state and not the clock, so
 * SettleOrders must run before them for a lapse to count.
 */
#include "localstation/handlers/Orders.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "localstation/Purse.h"

namespace jichuan::localstation {
namespace {

// The jade is also the size of the first-purchase bonus: pack 1 gives 60 + 60 the first time and
// 60 after that.
struct Pack {
    const char* title;
    int cents;
    int jade;
};

// A pack's id is its position + 1.
// clang-format off
constexpr std::array<Pack, 6> kPacks{{
    {"一撮灯玉",   600,   60},
    {"一捧灯玉",  1800,  180},
    {"一囊灯玉",  3000,  300},
    {"一匣灯玉",  6800,  680},
    {"一篓灯玉", 12800, 1280},
    {"一担灯玉", 32800, 3280},
}};
// clang-format on

constexpr int kConfirmSeconds = 15 * 60;
// Counted from the delivery, not from the order's creation.
constexpr int kRefundSeconds = 24 * 3600;
constexpr size_t kOrdersKept = 20;
constexpr int kOrderIdBase = 1000;  // clear of the items' ids

// A refund leaves `lastDelivered` as it is, so an older delivered order does not become refundable
// in its place.
struct OrderBook {
    static constexpr char kKind[] = "orders";
    std::vector<ShopOrder> orders;  // newest first; only the first can be open
    std::vector<int> doubled;       // the packs whose first purchase has been used
    int lastDelivered = 0;          // the one order that may be refunded
    int deliveryRow = 0;            // and its row in the ledger

    JICHUAN_RECORD(orders, doubled, lastDelivered, deliveryRow)
};

// An empty book answers false before front() is reached.
bool NewestIs(const OrderBook& book, std::string_view state) {
    return !book.orders.empty() && book.orders.front().state == state;
}

bool HasOpenOrder(const OrderBook& book) {
    return NewestIs(book, "pending") || NewestIs(book, "paid");
}

// The caller must have checked `sku`, since it indexes the table directly. Pack 3 gives 300 until
// 3 is in `doubled`, then 0.
int Bonus(const OrderBook& book, int sku) {
    return std::count(book.doubled.begin(), book.doubled.end(), sku) > 0 ? 0 : kPacks[sku - 1].jade;
}

// A delivery that has left the ledger cannot be shown to be unspent.
bool UnspentSince(Context& context, int row) {
    // Runs from the newest row back, as Deliver also takes front() for the latest. With rows 9
    // (+50), 8 (-20) and 7 (the delivery), it stops at 8 and answers false.
    for (const ShopEntry& entry : Ledger(context)) {
        if (entry.id == row) return true;
        if (entry.amount < 0) return false;
    }
    return false;
}

// Why the order cannot be refunded, or empty.
std::string RefundBlock(Context& context, const ShopOrder& order) {
    const OrderBook& book = context.Mine<OrderBook>();
    // The state comes first because a refunded order still matches `lastDelivered`.
    if (order.state != "delivered") return "只有已到账的模拟订单可以退款";
    if (order.id != book.lastDelivered) return "只能退最近一笔到账的模拟订单";
    if (context.now >= order.delivered + kRefundSeconds) return "到账已超过 24 小时，不能退款";
    return UnspentSince(context, book.deliveryRow) ? "" : "到账后灯玉已有动用，不能退款";
}

void Place(Context& context, int sku) {
    // Widened before the subtraction, so that the lowest int cannot overflow. A `sku` of 0 becomes
    // -1 and is refused.
    CheckInput(HasIndex(kPacks, int64_t{sku} - 1), "没有这档灯玉");
    OrderBook& book = context.EditMine<OrderBook>();
    Rules::Ensure(!HasOpenOrder(book), "请先处理上一笔模拟订单");
    const Pack& pack = kPacks[sku - 1];
    // Price, jade and bonus are copied into the order, so delivery and refund use the same sums
    // whatever `doubled` says by then.
    book.orders.insert(book.orders.begin(), {.id = kOrderIdBase + context.world.NextId("order"),
                                             .owner = context.id,
                                             .sku = sku,
                                             .cents = pack.cents,
                                             .jade = pack.jade,
                                             .bonus = Bonus(book, sku),
                                             .state = "pending",
                                             .title = pack.title,
                                             .created = context.now,
                                             .expires = context.now + kConfirmSeconds});
    // The oldest is dropped. It is never an open one, because only the front can be.
    if (book.orders.size() > kOrdersKept) book.orders.pop_back();
    context.reply.message = "模拟订单已创建，确认不会扣款";
}

// A lapsed order gets its own message; the second check refuses paid, delivered, cancelled and
// refunded ones.
void EnsurePending(const ShopOrder& order) {
    Rules::Ensure(order.state != "expired", "这笔模拟订单已过期，请重新下单");
    Rules::Ensure(order.state == "pending", "这笔模拟订单已处理过");
}

void Confirm(Context& context, ShopOrder& order) {
    EnsurePending(order);
    order.state = "paid";
    order.paid = context.now;
    context.reply.message = "已模拟确认，请验单领取";
}

void Cancel(Context& context, ShopOrder& order) {
    EnsurePending(order);
    order.state = "cancelled";
    context.reply.message = "模拟订单已取消";
}

void Deliver(Context& context, ShopOrder& order) {
    Rules::Ensure(order.state == "paid", "这笔模拟订单不在待验单之列");
    ChangeJade(context, order.jade + order.bonus, "模拟充值 · " + order.title);
    order.state = "delivered";
    order.delivered = context.now;

    OrderBook& book = context.EditMine<OrderBook>();
    // A bonus above 0 means that the pack was not in the list when ordered, and no second order
    // could be open meanwhile, so a pack is listed at most once.
    if (order.bonus > 0) book.doubled.push_back(order.sku);
    book.lastDelivered = order.id;
    // Relies on ChangeJade having just written the newest row. Another ledger entry made in
    // between would tie the refund to the wrong row.
    book.deliveryRow = Ledger(context).front().id;
    context.reply.message = fmt::format("模拟订单已到账，灯玉 +{}", order.jade + order.bonus);
}

// The bonus goes back too, so the pack's first purchase is to be had again.
void Refund(Context& context, ShopOrder& order) {
    const std::string block = RefundBlock(context, order);
    Rules::Ensure(block.empty(), block);
    ChangeJade(context, -(order.jade + order.bonus), "模拟退款 · " + order.title);
    order.state = "refunded";
    order.refunded = context.now;
    if (order.bonus > 0) std::erase(context.EditMine<OrderBook>().doubled, order.sku);
    context.reply.message = fmt::format("已模拟退款，回收灯玉 {}", order.jade + order.bonus);
}

// Searches the caller's own book alone, so another player's order id is simply not found.
ShopOrder& TargetOrder(Context& context) {
    for (ShopOrder& order : context.EditMine<OrderBook>().orders) {
        if (order.id == context.request.target) return order;
    }
    throw Rejection(Code::kInput, "没有这笔模拟订单");
}

bool IsRefresh(const Request& request) {
    return request.op == "sync" || request.op == "login" || (request.op == "act" && request.action == "sync");
}

// One open order makes all packs unready, since Place would refuse any of them.
ShopItem PackItem(const OrderBook& book, int sku) {
    const Pack& pack = kPacks[sku - 1];
    const int bonus = Bonus(book, sku);
    const bool ready = !HasOpenOrder(book);
    return {.id = sku,
            .cents = pack.cents,
            .jade = pack.jade,
            .bonus = bonus,
            .title = pack.title,
            .detail = fmt::format("灯玉 ×{}", pack.jade),
            .hint = bonus > 0 ? fmt::format("首购加赠 {} 灯玉", bonus) : "首购加赠已领过",
            .action = "order",
            .button = ready ? fmt::format("模拟 {} 元", pack.cents / 100) : "有单待处理",
            .ready = ready};
}

}  // namespace

std::vector<ShopOrder> Orders(Context& context) {
    // A copy, so the refund hints are worked out for each reply and never stored.
    std::vector<ShopOrder> orders = context.Mine<OrderBook>().orders;
    for (ShopOrder& order : orders) {
        order.refundHint = RefundBlock(context, order);
        order.canRefund = order.refundHint.empty();
    }
    return orders;
}

void HandleOrder(Context& context) {
    const std::string& action = context.request.action;
    if (action == "order") return Place(context, context.request.arg);
    if (action == "confirm") return Confirm(context, TargetOrder(context));
    if (action == "cancel") return Cancel(context, TargetOrder(context));
    if (action == "deliver") return Deliver(context, TargetOrder(context));
    if (action == "refund") return Refund(context, TargetOrder(context));
    RefuseAction();
}

void SettleOrders(Context& context) {
    const OrderBook& book = context.Mine<OrderBook>();
    if (!HasOpenOrder(book)) return;
    ShopOrder& order = context.EditMine<OrderBook>().orders.front();
    if (order.state == "pending") {
        // Only a pending order can lapse; a paid one waits, without limit, until there is room for
        // its jade.
        if (context.now >= order.expires) order.state = "expired";
    } else if (IsRefresh(context.request) && HasRoom(context, {{kJade, order.jade + order.bonus}})) {
        Deliver(context, order);
        context.RaiseRevision();
    }
}

void FillOrders(Context& context, Shop& shop) {
    const OrderBook& book = context.Mine<OrderBook>();
    for (int sku = 1; sku <= std::ssize(kPacks); ++sku) shop.packs.push_back(PackItem(book, sku));
    shop.orders = Orders(context);
    // The totals cover just the orders still kept, and leave out refunded ones.
    for (const ShopOrder& order : shop.orders) {
        if (order.state != "paid" && order.state != "delivered") continue;
        ++shop.paid;
        shop.cents += order.cents;
    }
}

}  // namespace jichuan::localstation
