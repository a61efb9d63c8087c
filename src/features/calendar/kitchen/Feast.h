#pragma once

#include <string>
#include <vector>

#include "station/Feature.h"
#include "ui/Pager.h"

namespace jichuan {

// The weekly guild feast: today's three dishes, this week's gifts and last week's, and the roster of cooks.
class Feast : Feature {
public:
    explicit Feast(const Feature& feature) : Feature(feature) {}

    // For the calendar: 0 the menu, 1 this week's gifts, 2 last week's. The caller draws.
    void Preset(int tab);
    void FeastPage();

private:
    enum class Tab { Menu, ThisWeek, LastWeek, Cooks };

    void SetTab(Tab tab, int week);
    void ChooseAfresh(const FeastView& view);
    Action FeastOpen(Tab tab);
    void FeastCall(std::string action, int target = 0, int arg = 0, std::string quote = {});
    bool MenuIsStale(int day);
    void FeastConfirm(const FeastView& view, const FeastDish& dish);
    void Claim(const FeastGift& gift);

    void DrawBanner();
    void DrawLoading();
    void DrawTabs(const FeastView& view);
    void DrawNotice(int figure, std::string_view heading, std::string_view text);
    void FeastMenu(const FeastView& view);
    void DrawNoSeat(const FeastView& view);
    void DrawGoal(const FeastView& view);
    void DrawDish(const FeastView& view, const FeastDish& dish);
    void FeastRewards(const std::vector<FeastGift>& gifts, const FeastView& view);
    void DrawGift(const FeastGift& gift, int row);
    void FeastRoster(const FeastView& view);
    void DrawCook(const FeastCook& cook, int index);
    void DrawPager();

    Tab feastTab = Tab::Menu;
    Pager feastPageIndex;  // of the roster
    // The week and the sign-in for which the tab was chosen.
    int feastWeek = 0;
    std::string feastOwner;
};

}  // namespace jichuan
