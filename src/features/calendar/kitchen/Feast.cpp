// Which tab the feast shows, and what it checks and asks before sending.
#include "features/calendar/kitchen/Feast.h"

#include <fmt/core.h>

#include <algorithm>

#include "features/calendar/kitchen/KitchenLook.h"
#include "ui/FeastIcon.h"

namespace jichuan {

// Stores the sign-in and week with the tab, so that ChooseAfresh leaves the choice alone until
// either changes.
void Feast::SetTab(Tab tab, int week) {
    feastOwner = session.token;
    feastWeek = week;
    feastTab = tab;
    feastPageIndex.Rewind();
}

// The clamp stops at last week's gifts, so the cooks' tab can't be preset. Without a view the week
// is stored as 0, and ChooseAfresh chooses again when a view of another week arrives.
void Feast::Preset(int tab) {
    const std::optional<FeastView>& view = session.net->feast;
    SetTab(Tab{std::clamp(tab, 0, static_cast<int>(Tab::LastWeek))}, view ? view->week : 0);
}

// Once for each week and sign-in, with the gifts that run out soonest first.
void Feast::ChooseAfresh(const FeastView& view) {
    if (feastOwner == session.token && feastWeek == view.week) return;
    SetTab(AnyReady(view.previous) ? Tab::LastWeek : AnyReady(view.gifts) ? Tab::ThisWeek : Tab::Menu, view.week);
}

Action Feast::FeastOpen(Tab tab) {
    return [this, tab] {
        SetTab(tab, feastWeek);
        shell.Draw();
    };
}

void Feast::FeastCall(std::string action, int target, int arg, std::string quote) {
    courier.Call({.op = "feast", .action = std::move(action), .text = std::move(quote), .arg = arg, .target = target});
}

// Says so when it is.
bool Feast::MenuIsStale(int day) {
    if (day == session.Today()) return false;
    shell.Tell("今日菜谱已更新，请刷新后再开锅");
    return true;
}

void Feast::FeastConfirm(const FeastView& view, const FeastDish& dish) {
    if (MenuIsStale(view.day)) return;

    // The pot about to be cooked: with 2 used of 5 this is the 3rd, and 2 remain after it.
    const int64_t pot = int64_t{view.used} + 1;
    const std::string cost = fmt::format("交付{} ×{}，送出 {} 碗。\n今日第 {} 锅，完成后还可添 {} 锅。\n",
                                         Rules::ItemName(dish.item), dish.cost, dish.bowls, pot, view.limit - pot);
    const std::string week = view.bound != 0 ? fmt::format("本周个人合计 {} 碗。", int64_t{view.mine} + dish.bowls)
                                             : "本周只能为「" + view.teamName + "」开锅。";
    // Midnight may also pass while the prompt is open.
    const Action cook = [this, day = view.day, id = dish.id, quote = dish.Quote(view)] {
        if (!MenuIsStale(day)) FeastCall("cook", day, id, quote);
    };
    shell.Ask("添一锅" + dish.name + "？", cost + week, "确认开锅", FeastIcon(dish.item), cook);
}

void Feast::Claim(const FeastGift& gift) {
    if (!Rules::CanGrant(*session.h, gift.item, gift.amount)) {
        return shell.Tell(Rules::ItemName(gift.item) + "放不下了，先整理行囊");
    }
    // The gift carries its own week, so one from last week is claimed under that week and not the
    // current one.
    FeastCall("claim", gift.week, gift.id);
}

}  // namespace jichuan
