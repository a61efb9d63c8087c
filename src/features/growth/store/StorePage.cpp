// The store's frame, its three tabs of items and an item's card.
#include <fmt/core.h>

#include "features/growth/store/JadeStore.h"

namespace jichuan {
namespace {

// Indexed by the value of StoreTab, so the titles must keep the order of the enum.
constexpr std::array StoreTabs{"灯玉", "礼契", "兑换", "订单", "流水", "挑担"};
// The order on screen, which differs from the enum: the baskets come fourth here but last there. A
// tab missing from this list would have no button.
constexpr std::array StoreSequence{StoreTab::Packs,   StoreTab::Benefits, StoreTab::Goods,
                                   StoreTab::Baskets, StoreTab::Orders,   StoreTab::Ledger};

// The station sends no icons: they go by position.
constexpr std::array StoreBenefitArt{Art::Chest, Art::Bell, Art::Breath, Art::Book};
constexpr std::array StoreGoodsArt{Art::Coins, Art::Herb, Art::PineNuts, Art::StarSand, Art::Book, Art::Chest};

}  // namespace

void JadeStore::Store() {
    if (!session.net || !session.net->shop) return DrawClosed();
    const Shop& shop = *session.net->shop;
    // Prepare may change the tab and drop an outdated sheet, so it runs before the header marks
    // the current tab and before the switch picks the page.
    Prepare(shop);
    DrawHead(shop);
    switch (storeTab) {
    case StoreTab::Packs: return DrawItems(shop, shop.packs);
    case StoreTab::Benefits: return DrawItems(shop, shop.benefits);
    case StoreTab::Goods: return DrawItems(shop, shop.goods);
    case StoreTab::Orders: return StoreOrders(shop);
    case StoreTab::Ledger: return DrawLedger(shop);
    case StoreTab::Baskets: return basket.BasketPage(shop);
    }
}

void JadeStore::DrawClosed() {
    // Forgetting the sign-in makes Prepare choose an opening tab afresh once the shop is available
    // again.
    storeSession.clear();
    ui.Icon(Art::JadeShop, 266, 288, 188);
    ui.T("灯玉铺", 52, 492, 616, 88, 52, Ink, Mid, true);
    ui.StoreLine(592, 262, 196);
    ui.T(session.net ? "当前驿站暂未开放灯玉铺" : "登录驿站后可查看灯玉和礼契", 51, 607, 618, 60, 32, Ink);
    ui.T("模拟充值仅限独立模拟服，不收取真钱。", 53, 677, 614, 82, 26, Gold);
    // Without a sign-in, any way home ends on the login page.
    ui.B(session.net ? "回山舍" : "去登录", 184, 813, 352, 88, Link("home"));
}

void JadeStore::DrawHead(const Shop& shop) {
    const auto refresh = [this] { Refresh(); };
    ui.Icon(Art::JadeShop, 46, 180, 72);
    ui.T("灯玉铺", 125, 176, 168, 77, 51, Ink, Left, true);
    ui.T(fmt::format("灯玉  {}", shop.jade), 292, 180, 134, 68, 28, Ink, Right);
    ui.QuietLink("回执", 434, 169, 106, 88, Link("receipts"), 28);
    ui.QuietLink("刷新", 545, 169, 125, 88, refresh, 28);
    ui.T(shop.notice, 42, 257, 636, 38, 25, Gold);
    ui.StoreLine(366);
    // Six tabs at a pitch of 107 start at 43 and the last at 578, so with a width of 99 the row
    // ends at 677.
    float x = 43;
    for (const StoreTab tab : StoreSequence) {
        DrawTab(tab, x, tab == StoreTab::Orders && PendingFirst(shop));
        x += 107;
    }
}

// A tap on the current tab also goes through StoreOpen, which closes its sheets and returns to the
// first page. A waiting order moves the title 10 to the left to make room for the seal.
void JadeStore::DrawTab(StoreTab tab, float x, bool waiting) {
    const bool current = tab == storeTab;
    Picture& area = ui.TapArea(x, 291, 99, 88, Opening(tab));
    area.SetPressedTarget(ui.T(StoreTabs[static_cast<int>(tab)], waiting ? x - 10 : x, 300, 99, 66, current ? 34 : 30,
                               current ? Red : Ink, Mid, true));
    if (current) ui.InkDab(x + 15, 358, 69, 6, Red);
    if (waiting) ui.StoreSeal("待", x + 72, 307, 28, 32, false);
}

// Returns the rows of the page shown.
std::vector<Pager::Slot> JadeStore::StorePager(int count, int pageSize) {
    // Show comes first, because the page position and page count asked for below depend on the
    // list it was given. Callers use index to find the entry in the whole list and row to place it
    // on the page.
    std::vector<Pager::Slot> rows = storePage.Show(count, pageSize);
    if (!storePage.OnFirstPage()) ui.B("上一页", 63, 1018, 164, 88, storePage.Previous(shell), Green, 27);
    if (!storePage.OnLastPage()) ui.B("下一页", 493, 1018, 164, 88, storePage.Next(shell), Green, 27);
    if (storePage.Pages() > 1) ui.T(storePage.Position("  /  "), 237, 1030, 246, 63, 26, Gold);
    return rows;
}

void JadeStore::StoreFigure(std::string_view label, std::string_view value, float x, float y, float width) {
    ui.T(label, x, y, width, 33, 24, Gold, Right);
    ui.T(value, x, y + 32, width, 45, 31, Ink, Right);
}

void JadeStore::StoreEmpty(int art, std::string_view title, std::string_view note) {
    ui.Icon(art, 286, 517, 148);
    ui.T(title, 50, 692, 620, 64, 40, Ink, Mid, true);
    ui.T(note, 50, 766, 620, 64, 26, Gold);
}

// Wraps around when the station sends more items than there are pictures: the fifth benefit has
// index 4, and 4 % 4 = 0 gives the chest again.
int JadeStore::StoreArt(int index) const {
    if (storeTab == StoreTab::Benefits) return StoreBenefitArt[index % StoreBenefitArt.size()];
    if (storeTab == StoreTab::Goods) return StoreGoodsArt[index % StoreGoodsArt.size()];
    return Art::Jade;
}

void JadeStore::DrawItems(const Shop& shop, const std::vector<ShopItem>& items) {
    const int count = std::ssize(items);
    // Without a pending confirmation the loop does not run at all. The item must still be ready
    // and for sale; otherwise the list is drawn instead of a sheet that could not be honoured.
    // StoreArt gets the same index as in the list, so both show the same picture.
    for (int index = 0; index < count && storeCheck != 0; ++index) {
        const ShopItem& item = items[index];
        if (item.id == storeCheck && item.ready && item.action == "buy")
            return StoreConfirm(item, shop, StoreArt(index));
    }

    DrawItemsNote(shop);
    if (count == 0) return StoreEmpty(Art::Chest, "这一页还没有山货", "稍后再来，或点右上角刷新。");

    const int pageSize = storeTab == StoreTab::Benefits ? 4 : 6;
    // With more than one page the rows share 558 instead of 648, which leaves the bottom to the
    // pager buttons at 1018. For pages of six that makes rows of 93 or 108, for pages of four 139
    // or 162.
    const int height = (count > pageSize ? 558 : 648) / pageSize;
    ui.StoreLine(457);
    for (const auto [index, row] : StorePager(count, pageSize)) {
        DrawItem(items[index], StoreArt(index), 461 + height * row, height);
    }
}

void JadeStore::DrawItemsNote(const Shop& shop) {
    // On the packs tab an open order takes the place of the note, with a button that leads to it.
    if (storeTab == StoreTab::Packs && PendingFirst(shop)) {
        ui.B("有一笔模拟订单待处理，去查看", 54, 382, 612, 74, Opening(StoreTab::Orders), Red, 27);
        return;
    }
    // This text is meant for the packs tab; the two lines below replace it on the others.
    const char* note = shop.sandbox ? "各档首购双倍，模拟确认后验单领取，不扣款" : "仅模拟服可下单，活动灯玉仍可兑换";
    if (storeTab == StoreTab::Benefits) note = "月卡和季卡可同时生效，每天零点刷新";
    if (storeTab == StoreTab::Goods) note = "每日限购次数在北京时间零点恢复";
    ui.T(note, 46, 380, 628, 67, 25, Gold);
}

void JadeStore::DrawItem(const ShopItem& item, int art, float y, int height) {
    // The three texts divide this height by 0.36, 0.33 and 0.31, which add up to 1. A row of 93
    // gives a box of 90 and texts of 32.4, 29.7 and 27.9.
    const float box = height - 3;
    const float centre = y - 4 + height / 2;
    ui.StoreLine(y + height - 4);
    ui.Icon(art, 48, centre - 38, 76);
    // The area ends at 478 and the button starts at 487, so opening the card and using the item
    // stay separate taps. The card keeps a copy of the item with its revision, by which
    // DrawStoreInfo can tell when it is out of date.
    ui.TapArea(43, y - 2, 435, box, [this, item, art] {
        storeInfo = {item, art, session.net->rev};
        shell.Draw();
    });
    ui.T(item.title, 133, y - 3, 345, 0.36f * box, 29, Ink, Left);
    ui.T(item.detail, 133, y - 3 + 0.36f * box, 345, 0.33f * box, 24, Green, Left);
    ui.T(item.hint, 133, y - 3 + 0.69f * box, 345, 0.31f * box, 24, Gold, Left);

    if (item.ready) {
        const auto select = [this, item] { StoreSelect(item); };
        ui.AccentLink(item.button, 487, centre - 44, 179, 88, select, 28);
    } else if (item.button.starts_with("已领")) {
        ui.StoreSeal(item.button, 514, centre - 23, 125, 46, true);
    } else {
        ui.T(item.button, 492, centre - 36, 169, 72, 25, Gold);
    }
}

void JadeStore::StoreConfirm(const ShopItem& item, const Shop& shop, int art) {
    ui.Icon(art, 282, 401, 156);
    ui.T(item.title, 53, 567, 614, 71, 46, Ink, Mid, true);
    ui.T(item.detail, 55, 640, 610, 68, 30, Ink);
    ui.T(item.hint, 55, 705, 610, 58, 26, Gold);
    ui.StoreLine(776, 75, 570);
    StoreFigure("本次消耗", fmt::format("{} 灯玉", item.price), 80, 788, 222);
    ui.Box(359, 792, 1.6f, 64, Rule, 0);
    // Widened before the subtraction so that it is done in 64 bits.
    StoreFigure("兑换后余下", fmt::format("{} 灯玉", int64_t{shop.jade} - item.price), 367, 788, 222);
    ui.StoreLine(875, 75, 570);
    // Opening the same tab again clears storeCheck through Preset, which also returns the list to
    // its first page.
    ui.B("再想想", 70, 912, 268, 88, Opening(storeTab), Green);
    // StoreDo clears storeCheck as it sends, so the next drawing shows the list and not this
    // sheet.
    ui.B("确认兑换", 382, 912, 268, 88, Sending("buy", item.id, 0));
}

void JadeStore::DrawStoreInfo() {
    if (!storeInfo || session.page != "store") return;
    // The card shows a copy, so once the session has a new revision it is closed instead of
    // showing old prices or permissions.
    if (storeInfo->rev != session.net->rev) return storeInfo.reset();

    const ShopItem& item = storeInfo->item;
    // The dark backdrop reaches far beyond the page on every side and goes back when tapped. It is
    // drawn first, so that the sheet and its blocker lie on top of it.
    ui.Tap(ui.Box(-900, -900, 2520, 3100, {0.124f, 0.198f, 0.182f, 0.73f}, 0), Back());
    ui.Sheet(46, 301, 628, 678);
    ui.Blocker(48, 304, 623, 671);
    ui.Icon(storeInfo->art, 275, 337, 170);
    ui.T(item.title, 75, 523, 570, 76, 48, Ink, Mid, true);
    ui.StoreLine(603, 226, 268);
    ui.T(item.detail, 78, 616, 565, 72, 30, Ink);
    ui.T(item.hint, 79, 687, 560, 64, 26, Gold);
    ui.T(item.button + (item.action == "order" ? "  ·  模拟订单，实付 0 元" : ""), 78, 754, 564, 68, 28,
         item.ready ? Green : Gold);
    ui.B("关闭详情", 166, 844, 388, 88, Back(), Green, 32);
}

}  // namespace jichuan
