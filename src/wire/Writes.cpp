/*
 * Classifies requests by linear search through small constant tables. One test tells writes from
 * reads, one lookup turns an op and action into a number, and another turns that number into a
 * title, so the rows' kinds and the order of the titles must stay in step.
 */
#include "wire/Writes.h"

#include <algorithm>
#include <array>

namespace jichuan {
namespace {

constexpr std::string_view kNeverWrite[] = {"sync", "logout", "register", "login", "calendar", "receipts", "channels"};
// These ops are read by the action "show"; any other action on them is a write.
constexpr std::string_view kReadOnShow[] = {"mural", "events", "parcel", "relay", "league",  "trailbook", "party",
                                            "arena", "kettle", "feast",  "trial", "journey", "festival",  "helpdesk"};

struct Category {
    std::string_view op;
    std::string_view action;  // empty: any action that no earlier row names
    int kind;
};

// clang-format off
constexpr Category kCategories[] = {
    {"act", "move", 16},
    {"act", "breath", 17},
    {"act", "break", 18},
    {"act", "fight", 19},
    {"act", "retreat", 20},
    {"act", "drink", 21},
    {"act", "forge", 22},
    {"act", "buy", 23},
    {"act", "sell", 23},
    {"act", "lamp", 24},
    {"act", "", 1},
    {"store", "order", 2},
    {"store", "confirm", 3},
    {"store", "deliver", 4},
    {"store", "refund", 5},
    {"store", "basket", 7},
    {"store", "", 6},
    {"parcel", "", 8},
    {"prepare", "", 9},
    {"journey", "", 10},
    {"lights", "build", 12},
    {"lights", "", 11},
    {"party", "", 13},
    {"mail", "", 14},
    {"wardrobe", "", 15},
    {"helpdesk", "", 25},
    {"mural", "paint", 26},
    {"mural", "display", 27},
    {"mural", "gild", 28},
};

// Indexed by kind: "drink" has 21, so its title stands at index 21. Index 0 serves writes that
// match no row.
constexpr std::array<std::string_view, kWriteKinds> kTitles = {
    "驿站操作", "角色行动", "创建订单", "确认模拟", "验单领取",
    "订单退款", "灯玉铺", "挑担兑换", "一键收礼", "炉边整备",
    "结伴连行", "万家灯火", "制灯添彩", "双人夜行", "信箱",
    "山场衣铺", "战斗招式", "吐纳", "突破", "出发迎战",
    "收灯撤退", "饮用灵露", "强化行装", "集市交易", "温养四季灯",
    "山间信访", "四时合绘落笔", "四时合绘换景", "四时合绘添彩",
};
// clang-format on

}  // namespace

bool IsWrite(std::string_view op, std::string_view action) {
    if (std::ranges::count(kNeverWrite, op)) return false;
    if (std::ranges::count(kReadOnShow, op)) return action != "show";
    return op != "act" || action != "sync";
}

int WriteKind(std::string_view op, std::string_view action) {
    // The first match wins, so an op's row with an empty action must come after its named ones.
    // "act" with "drink" gives 21, while "act" with "gather" falls through to 1.
    for (const Category& category : kCategories) {
        if (category.op == op && (category.action.empty() || category.action == action)) return category.kind;
    }
    return 0;
}

std::string_view WriteTitle(int kind) {
    // A kind outside the table, negative ones included, throws std::out_of_range.
    return kTitles.at(kind);
}

}  // namespace jichuan
