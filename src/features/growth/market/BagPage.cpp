/*
 * Draws the bag and turns its taps into actions that change the tab, pick an item or lead to
 * another page. PackPage filters the item table by the open tab, lays out one cell for each item
 * that passes and adds a detail panel with buttons for the picked one. Held counts and sale limits
 * are read from the hero while drawing, so no stock figure is kept here. The batch sale's sheet is
 * drawn last, over the finished page.
 */
#include <fmt/core.h>

#include "features/growth/market/Bag.h"
#include "features/growth/market/Market.h"
#include "rules/Chests.h"
#include "rules/Market.h"
#include "rules/Options.h"
#include "ui/OptionCards.h"

namespace jichuan {
namespace {

// Indexed by the Tab value, so the order here must follow that enum.
constexpr std::array PackTabs{"全部", "山货", "丹露", "珍藏"};

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kDestinationLabels[] = {
    {"shop",   "逛集市"},
    {"gear",   "去行装"},
    {"pet",    "找伙伴"},
    {"craft",  "去工坊"},
    {"home",   "回山居"},
    {"growth", "去修行"},
    {"manual", "研习功法"},
    {"temper", "去淬炼"},
};
// clang-format on

std::string_view DestinationLabel(std::string_view target) {
    for (const auto& [key, label] : kDestinationLabels) {
        if (key == target) return label;
    }
    // A target outside the table gets this label, so a new destination needs its own pair above or
    // its button will read like this one.
    return "复原古宝";
}

// Null for what the market does not buy.
const Rules::SaleLine* SaleLineOf(const Rules::Item& item) {
    // The pointer refers into the rules table, not to a copy.
    for (const Rules::SaleLine& line : Rules::SaleLines) {
        if (line.id == item.id) return &line;
    }
    return nullptr;
}

}  // namespace

void Bag::PackPage() {
    const auto sell = [this] { sale.OpenSale(); };
    ui.T("行囊", 182, 174, 356, 64, 47, Ink, Mid, true);
    ui.B("批量出售", 512, 178, 151, 60, sell, Red, 26);
    for (const Tab tab : {kAll, kRawGoods, kElixirs, kTreasures}) {
        const auto pick = [this, tab] { PickPackTab(tab); };
        ui.anchors.mentorPackTabs[tab] =
            ui.B(PackTabs[tab], 45 + 160 * tab, 253, 150, 61, pick, tab == packTab ? Red : Green, 29);
    }

    std::vector<const Rules::Item*> shown;
    for (const Rules::Item& item : Rules::Items) {
        if (packTab == kAll || PackGroup(item.id) == packTab) shown.push_back(&item);
    }
    // Shares 640 units among the cells of one row: four items give a pitch of 160 and cells 150
    // wide, the last ending at 675. An empty tab does no harm, because the loop that uses the
    // pitch then has no turns.
    const float pitch = 640.f / shown.size();
    for (int cell = 0; cell < std::ssize(shown); ++cell) {
        const Rules::Item& item = *shown[cell];
        // The full list is a grid of five columns. Cell 7 falls in column 2 of row 1, at x 301 and
        // y 492. Two rows end at 640, just above the detail panel at 657, so the grid has room for
        // ten items.
        if (packTab == kAll) {
            DrawSmallCell(item, 45 + 128 * (cell % 5), 334 + 158 * (cell / 5));
        } else {
            DrawLargeCell(item, 45 + pitch * cell, pitch - 10);
        }
        // The panel appears only when the picked item is among those shown, so a pick from another
        // tab leaves the space empty.
        if (item.id == packItem) PackDetail(item);
    }
    sale.DrawSheet();
}

void Bag::DrawSmallCell(const Rules::Item& item, float x, float y) {
    const bool selected = item.id == packItem;
    ui.Tap(ui.Box(x, y, 118, 148, selected ? Green : Pale), Selecting(item.id));
    ui.Icon(item.icon, x + 22, y + 4, 74);
    ui.T(item.name, x + 2, y + 77, 114, 34, 24, selected ? Cream : Ink);
    ui.T(std::to_string(item.Read(*session.h)), x + 3, y + 107, 112, 35, 23, selected ? Yellow : Gold);
}

void Bag::DrawLargeCell(const Rules::Item& item, float x, float width) {
    const bool selected = item.id == packItem;
    const int held = item.Read(*session.h);
    std::string note = held > 0 ? "已入囊" : "待收集";
    // For goods the market buys, the number that can be sold replaces the plain held or missing
    // note.
    if (const Rules::SaleLine* line = SaleLineOf(item)) note = fmt::format("可售 {} 件", line->Limit(*session.h));

    ui.Tap(ui.Box(x, 334, width, 306, selected ? Green : Pale), Selecting(item.id));
    ui.Icon(item.icon, x + (width - 133) / 2, 354, 133);
    ui.T(item.name, x + 2, 495, width - 4, 48, 29, selected ? Cream : Ink);
    ui.T(std::to_string(held), x + 3, 539, width - 6, 45, 29, selected ? Yellow : Gold);
    ui.T(note, x + 4, 590, width - 8, 35, 22, selected ? Cream : Green);
}

void Bag::PackDetail(const Rules::Item& item) {
    ui.Box(45, 657, 630, 333, Color::FromBytes(247, 236, 216), 18);
    ui.Icon(item.icon, 62, 668, 95);
    ui.T(item.name, 170, 674, 244, 81, 40, Ink, Left, true);
    ui.T(fmt::format("持有 {}", item.Read(*session.h)), 414, 677, 238, 75, 27, Green, Right);
    ui.Box(65, 768, 588, 2, Color::FromBytes(163, 145, 110), 0);
    ui.T("用途    " + item.use, 68, 779, 581, 48, 26, Ink, Left);
    ui.T("来源    " + item.source, 68, 828, 581, 66, 23, Gold, Left);
    DrawSaleNote(item);
    DrawButtons(item);
}

void Bag::DrawSaleNote(const Rules::Item& item) {
    // The chest shows its odds in the place where other items show their sale terms, and so leaves
    // before the sale line is looked up.
    if (item.id == "chest") {
        ui.T(Rules::ChestOdds(), 68, 896, 585, 78, 22, Green, Left);
        return;
    }
    const Rules::SaleLine* line = SaleLineOf(item);
    ui.T(line ? fmt::format("单价 {} 钱    ·    可售 {} 件    ·    至少保留 1 件", line->price, line->Limit(*session.h))
              : "此物不参与批售",
         68, 902, 581, 65, 24, Green, Left);
}

void Bag::DrawButtons(const Rules::Item& item) {
    const bool chest = item.id == "chest";
    const bool dew = item.id == "dew";
    // Three buttons of 202 or two of 309, with gaps of 12, both fill 630 units.
    const float width = chest || dew ? 202 : 309;
    float x = 45;
    const auto addButton = [&](std::string_view label, Color color, Action tap) {
        // Steps before drawing, because SourceButton has already taken the first place at 45. With
        // a width of 202 the next buttons stand at 259 and 473.
        x += width + 12;
        ui.B(label, x, 1009, width, 78, std::move(tap), color, 30);
    };

    SourceButton(item.id, width);
    if (chest) {
        for (const Choice& option : Rules::Options(*session.h, "stock", session.Now())) {
            // The option is captured by value, since the list it comes from is gone by the time of
            // the tap.
            addButton(option.title, option.ready ? Red : CardTint(option), [this, option] { OpenChests(option); });
        }
        return;
    }

    // Pills are made at the stove, but taken at a breakthrough.
    const std::string target = item.id == "pills" ? "growth" : item.destination;
    addButton(DestinationLabel(target), dew ? Green : Red, [this, target] { UsePackItem(target); });
    if (dew) {
        const Choice drink = DrinkOption();
        // Readiness changes only the colour here; the tap is passed on either way.
        addButton("饮灵露", drink.ready ? Red : CardTint(drink), [this] { AskDrink(); });
    }
}

void Bag::SourceButton(const std::string& id, float width) {
    const auto button = [&](std::string_view word, Action tap) {
        ui.B(fmt::format("来源 · {}", word), 45, 1009, width, 78, std::move(tap), Green, 28);
    };
    // These three ids are matched before the group is asked, so each keeps its own source
    // whichever tab it belongs to.
    if (id == "coins") return button("功课", Link("quest"));
    if (id == "pills") return button("工坊", Link("craft"));
    if (id == "chest") return button("过山", Link("map"));
    if (PackGroup(id) == kTreasures) return button("山灵匣", Selecting("chest"));
    button("集市", [this, id] { market.ShowOffer(id); });
}

}  // namespace jichuan
