// The feast's page and its four tabs.
#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "features/calendar/kitchen/Feast.h"
#include "features/calendar/kitchen/KitchenLook.h"
#include "station/Times.h"
#include "ui/FeastIcon.h"

namespace jichuan {
namespace {

// DrawTabs turns an index into this array straight into a Tab, so the order of the labels decides
// which page a button opens.
constexpr std::array FeastTabs{"开锅", "回礼", "补领", "名册"};
// FeastPage insists on exactly this many dishes, and DrawDish uses the number both to find the
// day's special and to keep a card within its three places.
constexpr int kDishes = 3;
constexpr int kOwnGifts = 3;  // the rows before those with a guild goal
// The pager and DrawCook must agree on this number, because DrawCook places a row by the
// remainder. The sixth row ends at 542 + 80 × 5 + 73 = 1015, just above the pager at 1032.
constexpr int kCooksAPage = 6;

// The first guild goal that is still to be reached, or 0.
int NextGoal(const FeastView& view) {
    // Goals are taken in list order, so the result is the nearest one only if they rise down the
    // list. Counting a negative total as 0 also keeps gifts without a guild goal (needTotal 0)
    // from being returned. With goals 0, 30 and 80 and a total of 30, the answer is 80.
    for (const FeastGift& gift : view.gifts) {
        if (gift.needTotal > std::max(0, view.total)) return gift.needTotal;
    }
    return 0;
}

}  // namespace

void Feast::FeastPage() {
    DrawBanner();
    const std::optional<FeastView>& view = session.net->feast;
    // DrawBanner copes with a missing reply, but from here on the view is dereferenced, so a
    // missing one, or one with the wrong number of dishes, ends at the loading notice.
    if (!view || view->dishes.size() != kDishes) return DrawLoading();

    ChooseAfresh(*view);
    ui.InkDab(546, 184, 124, 62, Rice);
    ui.B(
        "刷新", 550, 184, 116, 62, [this] { FeastCall("show"); }, Green, 27);
    DrawTabs(*view);
    if (feastTab == Tab::Menu) return FeastMenu(*view);
    if (feastTab == Tab::Cooks) return FeastRoster(*view);
    // The two gift tabs share one drawing. Only the list differs, and FeastRewards reads feastTab
    // again for its wording.
    FeastRewards(feastTab == Tab::ThisWeek ? view->gifts : view->previous, *view);
}

void Feast::DrawBanner() {
    const std::optional<FeastView>& view = session.net->feast;
    ui.Place(3, 41, 174, 638, 176, 0.09f);
    ui.Box(53, 186, 262, 152, Dark, 10);
    ui.T("山门合灶", 61, 190, 246, 66, 46, Cream, Mid, true);
    ui.T(view ? view->title : "一人添一锅", 61, 254, 246, 42, 27, Yellow);
    ui.T("每周一零点换席", 61, 295, 246, 36, 21, Pale);
}

// A figure over a heading and an explanation, in place of a tab's content.
void Feast::DrawNotice(int figure, std::string_view heading, std::string_view text) {
    ui.Actor(figure, 360, 745, figure == Figure::Gu ? 200 : 236);
    ui.T(heading, 45, 772, 630, 76, 41, Ink, Mid, true);
    ui.T(text, 45, 850, 630, 112, 26, Gold);
}

void Feast::DrawLoading() {
    const bool offered = session.SeasonSix();
    DrawNotice(Figure::Ali, offered ? "正在取回本周菜谱" : "请更新驿站至 1.6 版",
               "每天最多添三锅，给赶路的小妖送热饭。\n个人和全门都有回礼，错过可在下周补领。");
    ui.B(offered ? "重新获取" : "回山居", 180, 985, 360, 92, Link(offered ? "feast" : "home"), Green, 33);
}

void Feast::DrawTabs(const FeastView& view) {
    for (int i = 0; i < std::ssize(FeastTabs); ++i) {
        const Tab tab{i};
        // Four tabs span the width of the cards below: the last starts at 45 + 159 × 3 = 522 and
        // ends at 675.
        const float x = 45 + 159.f * i;
        ui.B(FeastTabs[i], x, 360, 153, 68, FeastOpen(tab), tab == feastTab ? Red : Green, 30);
        if ((tab == Tab::ThisWeek && AnyReady(view.gifts)) || (tab == Tab::LastWeek && AnyReady(view.previous))) {
            ui.Box(x + 114, 363, 20, 20, Cream, 10);
            ui.Box(x + 117, 366, 14, 14, Red, 7);
        }
    }
}

void Feast::FeastMenu(const FeastView& view) {
    ui.T(view.intro, 45, 433, 630, 50, 24, Gold);
    if (!view.eligible) return DrawNoSeat(view);

    DrawGoal(view);
    for (const FeastDish& dish : view.dishes) DrawDish(view, dish);
    ui.T(view.used == view.limit ? "今日已齐三锅，明日零点再来" : "首锅记名    ·    本周只能为一个山门开锅", 45, 1068,
         630, 46, 23, Gold);
}

void Feast::DrawNoSeat(const FeastView& view) {
    const auto button = [&](std::string_view label, Action tap, Color color) {
        ui.B(label, 180, 985, 360, 92, tap, color, 33);
    };
    // Being bound is tested before membership, so someone who cooked for one guild and then joined
    // another gets this notice and not the one about a full kitchen.
    if (view.bound != 0) {
        DrawNotice(Figure::Gu, "这一周，灶台留在老山门",
                   "已经给「" + view.teamName + "」开过锅。\n回礼仍按原山门领取，下周可在新山门开锅。");
        button("查本周回礼", FeastOpen(Tab::ThisWeek), Green);
    } else if (view.clan != 0) {
        DrawNotice(Figure::Gu, "本周掌勺的名额已满", "每周最多三十人掌勺。换人不腾出名额，\n下周一零点重新开席。");
        button("看掌勺名册", FeastOpen(Tab::Cooks), Green);
    } else {
        DrawNotice(Figure::Gu, "先找个山门一起开锅",
                   "用草药、松子或铜钱备菜，每天最多三锅。\n第一锅记下山门，每周只能给一座山门做饭。");
        button(
            "找山门", [this] { shell.HubOpen("guild"); }, Red);
    }
}

void Feast::DrawGoal(const FeastView& view) {
    const int goal = NextGoal(view);
    ui.Box(45, 488, 630, 154, Dark, 10);
    ui.T(fmt::format("{}    {} 人", view.teamName, view.people), 66, 495, 588, 52, 30, Yellow, Left);
    ui.T(fmt::format("我添了 {} 碗    今日 {} / {} 锅", view.mine, view.used, view.limit), 66, 546, 588, 42, 25, Cream,
         Left);
    // With no goal left the gauge is simply full. Otherwise the cast keeps the fraction: 45 bowls
    // of 60 give 0.75, a fill of 255 out of 340, where integer division would give 0.
    GaugeOnDark(ui, {66, 601, 340, 20}, goal > 0 ? static_cast<float>(view.total) / goal : 1);
    ui.T(goal > 0 ? fmt::format("全门 {} / {} 碗", view.total, goal) : fmt::format("全门已齐 {} 碗", view.total), 416,
         588, 240, 44, 24, Cream, Right);
}

void Feast::DrawDish(const FeastView& view, const FeastDish& dish) {
    // The place follows the dish's id and not its position in the list. The clamp keeps an odd id
    // on the page, at 654, 792 or 930, though two dishes could then overlap.
    const float y = 654 + 138.f * std::clamp(dish.id, 0, kDishes - 1);
    // The special moves on by one dish a day: on day 100 it is the dish with id 1, since 100 % 3 =
    // 1.
    const bool special = dish.id == view.day % kDishes;
    const int stock = Rules::Amount(*session.h, dish.item);
    ui.Box(45, y, 630, 128, special ? kHearthGlow : kHearthWarm, 10);
    ui.Icon(FeastIcon(dish.item), 57, y + 17, 94);
    ui.T(fmt::format("{}   {} 碗", dish.name, dish.bowls), 164, y + 14, 330, 56, 33, Ink, Left, true);
    ui.T(fmt::format("{} ×{}    现有 {}", Rules::ItemName(dish.item), dish.cost, stock), 164, y + 70, 330, 42, 24,
         stock < dish.cost ? Red : Gold, Left);
    if (special) ui.T("今日多一碗", 500, y + 4, 164, 32, 21, Red);

    // On the special's card the button moves down 12 units, to clear the label that ends at y +
    // 36.
    const float top = y + (special ? 38 : 26);
    // The daily limit is tested before the stock, so nobody is sent off to gather ingredients for
    // a pot that can't be added today.
    if (view.used >= view.limit) {
        ui.T("已收灶", 500, top, 164, 76, 27, Green);
    } else if (stock < dish.cost) {
        const bool coins = dish.item == "coins";
        ui.B(coins ? "去过山" : "去赶集", 500, top, 164, 76, Link(coins ? "map" : "shop"), Green, 30);
    } else {
        // The reply is shared, so that the prompt describes the menu that was drawn.
        ui.B(
            "添一锅", 500, top, 164, 76, [this, drawn = session.net, dish] { FeastConfirm(*drawn->feast, dish); }, Red,
            30);
    }
}

void Feast::FeastRewards(const std::vector<FeastGift>& gifts, const FeastView& view) {
    // This has to come before gifts.front() below, which is undefined on an empty list. The first
    // gift supplies the team and both totals for the heading.
    if (gifts.empty()) {
        DrawNotice(Figure::Dumpling, "上周没在合灶名册里", "这周先添一锅吧，达标的回礼可保留到下周末。");
        ui.B("看看菜谱", 180, 985, 360, 92, FeastOpen(Tab::Menu), Green, 33);
        return;
    }
    const bool last = feastTab == Tab::LastWeek;
    const FeastGift& first = gifts.front();
    ui.T(fmt::format("{} · {}", last ? "上周" : "本周", first.team.empty() ? "未入山门" : first.team), 48, 436, 336, 58,
         31, Ink, Left, true);
    ui.T(fmt::format("我 {} 碗    全门 {} 碗", first.mine, first.total), 386, 440, 286, 52, 23, Gold, Right);
    for (int row = 0; row < std::ssize(gifts); ++row) DrawGift(gifts[row], row);

    // The end is capped before the seven days are added, so the sum can't go beyond kLatestTime
    // plus a week. Last week's tab shows view.ends itself, because its gifts lapse when the
    // current week closes.
    const int64_t lastCall = std::min(view.ends, kLatestTime) + 7 * kSecondsPerDay;
    ui.T(last ? "本页补领截止 " + NoticeTime(view.ends) : "本周回礼可补领至 " + NoticeTime(lastCall), 45, 1072, 630, 44,
         23, Gold);
}

void Feast::DrawGift(const FeastGift& gift, int row) {
    // Six rows fit: the sixth ends at 500 + 95 × 5 + 88 = 1063, and the deadline is written at
    // 1072.
    const float y = 500 + 95.f * row;
    ui.Box(45, y, 630, 88, gift.ready ? kHearthGlow : row < kOwnGifts ? Pale : Cream, 8);
    ui.Icon(FeastIcon(gift.item), 55, y + 8, 72);
    ui.T(fmt::format("{}    {} ×{}", gift.name, Rules::ItemName(gift.item), gift.amount), 140, y + 5, 390, 44, 27, Ink,
         Left);
    const std::string guildGoal = gift.needTotal > 0 ? fmt::format("    全门达 {} 碗", gift.needTotal) : "";
    ui.T(fmt::format("我达 {} 碗{}", gift.needMine, guildGoal), 140, y + 47, 390, 36, 22, Gold, Left);
    if (gift.ready) {
        // The tap holds its own copy of the gift, so it does not depend on the list that was
        // drawn.
        ui.B(
            feastTab == Tab::LastWeek ? "补领" : "领取", 534, y + 9, 132, 70, [this, gift] { Claim(gift); }, Red, 29);
    } else {
        ui.T(gift.claimed ? "已领取" : "未达标", 534, y, 132, 88, 25, gift.claimed ? Green : Gold);
    }
}

void Feast::FeastRoster(const FeastView& view) {
    ui.T(fmt::format("{}    掌勺 {} / {} 人", view.teamName.empty() ? "尚未入门" : view.teamName, view.people,
                     view.maximum),
         48, 436, 624, 56, 31, Ink, Left, true);
    ui.T(fmt::format("全门共 {} 碗    ·    换门保留记录，周一重新记名", view.total), 48, 490, 624, 42, 23, Gold, Left);

    for (const Pager::Slot slot : feastPageIndex.Show(std::ssize(view.cooks), kCooksAPage)) {
        DrawCook(view.cooks[slot.index], slot.index);
    }
    if (view.cooks.empty()) {
        ui.Actor(Figure::Bluewing, 360, 820, 236);
        ui.T("还没人开锅，先来一碗热的？", 45, 860, 630, 70, 30, Gold);
    }
    DrawPager();
}

void Feast::DrawCook(const FeastCook& cook, int index) {
    // The index counts through the whole list, not the page. Index 7 is therefore labelled 8 and
    // lands in the second row, at 542 + 80 = 622.
    const float y = 542 + 80.f * (index % kCooksAPage);
    const bool own = cook.owner == session.net->id;
    ui.Box(45, y, 630, 73, own ? Green : index % 2 == 0 ? Pale : Cream, 8);
    ui.T(std::to_string(index + 1), 55, y, 64, 73, 28, own ? Yellow : Gold);
    ui.T(own ? cook.name + "   我" : cook.name, 132, y, 390, 73, 27, own ? Cream : Ink, Left);
    ui.T(fmt::format("{} 碗", cook.bowls), 524, y, 132, 73, 27, own ? Yellow : Ink, Right);
}

void Feast::DrawPager() {
    // With a single page there is nothing to turn, so its place goes to a way back to the menu.
    if (feastPageIndex.Pages() == 1) {
        ui.B("回灶台", 220, 1032, 280, 78, FeastOpen(Tab::Menu), Green, 30);
        return;
    }
    ui.B("上页", 60, 1032, 180, 78, feastPageIndex.Previous(shell), Green, 30);
    ui.T(feastPageIndex.Position(), 260, 1032, 200, 78, 27, Gold);
    ui.B("下页", 480, 1032, 180, 78, feastPageIndex.Next(shell), Green, 30);
}

}  // namespace jichuan
