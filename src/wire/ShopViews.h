// The jade store and the receipt book.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace jichuan {

struct ShopItem {
    int id = 0;
    int price = 0;
    int cents = 0;
    int jade = 0;
    int bonus = 0;
    std::string title;
    std::string detail;
    std::string hint;
    std::string action;  // what its button sends
    std::string button;  // the label, or the state when not ready
    bool ready = false;

    JICHUAN_RECORD(id, price, cents, jade, bonus, title, detail, hint, action, button, ready)
};

struct ShopOrder {
    int id = 0;
    int owner = 0;
    int sku = 0;
    int cents = 0;
    int jade = 0;
    int bonus = 0;
    std::string state;  // pending, paid, delivered, refunded or expired; anything else is cancelled
    std::string title;
    std::string refundHint;
    bool canRefund = false;
    int64_t created = 0;
    int64_t expires = 0;
    int64_t paid = 0;
    int64_t delivered = 0;
    int64_t refunded = 0;

    JICHUAN_RECORD(id, owner, sku, cents, jade, bonus, state, title, refundHint, canRefund, created, expires, paid,
                   delivered, refunded)
};

// A row of the jade ledger.
struct ShopEntry {
    int id = 0;
    int amount = 0;
    int balance = 0;
    int64_t at = 0;
    std::string note;

    JICHUAN_RECORD(id, amount, balance, at, note)
};

struct BasketPick {
    std::string item;
    int count = 0;

    JICHUAN_RECORD(item, count)
};

struct BasketOffer {
    int id = 0;
    int price = 0;
    int limit = 0;
    int used = 0;
    int stage = 0;  // the road stage that opens it
    int64_t starts = 0;
    int64_t ends = 0;
    std::string title;
    std::string reason;  // why it cannot be taken now; empty when it can
    std::vector<BasketPick> picks;

    JICHUAN_RECORD(id, price, limit, used, stage, starts, ends, title, reason, picks)
};

struct Shop {
    bool sandbox = false;
    int jade = 0;
    int paid = 0;       // confirmed recent orders, net of refunds
    int64_t cents = 0;  // their sum
    std::string notice;
    std::vector<ShopItem> packs;
    std::vector<ShopItem> benefits;
    std::vector<ShopItem> goods;
    std::vector<ShopOrder> orders;  // newest first
    std::vector<ShopEntry> ledger;  // newest first
    std::vector<BasketOffer> baskets;

    JICHUAN_RECORD(sandbox, jade, paid, cents, notice, packs, benefits, goods, orders, ledger, baskets)
};

// One successful write and what it changed.
struct ReceiptEntry {
    int64_t at = 0;   // 0 when the details were not recorded
    int64_t rev = 0;  // the revision it produced
    std::string title;
    int jade = 0;
    int wicks = 0;
    std::vector<int> items;  // one change for each row of Rules::Items

    JICHUAN_RECORD(at, rev, title, jade, wicks, items)
};

struct ReceiptBook {
    int page = 0;
    int total = 0;
    std::string status;                 // list, applied, absent or unknown
    std::vector<ReceiptEntry> rows;     // newest first
    std::optional<ReceiptEntry> match;  // the checked write, when applied

    static constexpr int kPageRows = 8;
    static constexpr int kMostKept = 128;

    JICHUAN_RECORD(page, total, status, rows, match)
};

}  // namespace jichuan
