/*
 * Draws the frame around a page: the hero's header on top and the row of six destinations at the
 * bottom. Both read the live session on every draw and dereference its hero, so they may only be
 * drawn while one is loaded. The window's spare height decides the layout: a large margin lifts
 * the hero row and makes room for a line of supplies, and a large footer shift lowers the bar and
 * makes room for a shortcut card. Which destination is lit follows from the current page alone,
 * and the card uses the same answer to choose where it leads.
 */
#include "app/Bars.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Trail.h"
#include "rules/Rules.h"

namespace jichuan {
namespace {

// One destination of the bottom bar. A null label means that the text changes and comes from
// RoadLabel.
struct Slot {
    const char* page;
    const char* label;
    int icon;
};

// The order must match the slot enum in Bars.h, since SelectedSlot returns those values and
// DrawSlot uses the same numbers as indices here.
constexpr std::array<Slot, 6> Slots{{
    {"growth", "人物", Art::Pages},
    {"map", nullptr, Art::Road},  // named after where the player stands
    {"home", "山居", Art::Lodge},
    {"craft", "工坊", Art::Furnace},
    {"bag", "行囊", Art::Bag},
    {"more", "百事", Art::Scroll},
}};

}  // namespace

void Bars::Header() {
    const float margin = ui.Margin();
    ui.Box(0, -margin, 720, margin + 130, Rice, 0);
    ui.Box(0, 128, 720, 2, Rule, 0);

    // A small margin moves the hero row up by half of it. From 76 on there is room for the
    // supplies below the row: a margin of 100 gives a lift of 88, so the row ends at 42 and the
    // supplies start at 47. The lift stops growing at 140, which a margin of 204 reaches.
    float lift = margin / 2;
    if (margin >= 76) {
        lift = std::min(76 + (margin - 76) / 2, 140.f);
        float x = 18;
        for (const char* id : {"herbs", "ore", "pills", "food"}) {
            Supply(id, x, 91 - lift / 2);
            x += 174;
        }
    }

    const Hero& h = *session.h;
    Kit::Inside row(ui, ui.R("人物栏", 0, -lift, 720, 130));
    DrawCorner();
    ui.T(h.name, 128, 10, 238, 60, 35, Ink, Left);
    ui.T(fmt::format("{}  ·  战力 {}", Rules::Rank(h), Rules::Power(h)), 128, 65, 265, 49, 23, Gold, Left);
    ui.TapArea(117, 4, 273, 115, Link("growth"));
    DrawPurse();
    DrawBadge();
}

// The id must be one that Lookup knows, as the result is dereferenced. The tap handler keeps only
// the pointer, so the text has to outlive the call, as the literals from Header do.
void Bars::Supply(const char* id, float x, float y) {
    const Rules::Item& item = *Rules::Lookup(id);
    ui.Tap(ui.Box(x, y, 162, 65, Rice, 5), [this, id] { trail.bag.InspectSupply(id); });
    ui.Icon(item.icon, x + 4, y + 7, 51);
    ui.T(item.name, x + 59, y + 1, 99, 30, 20, Gold, Left);
    ui.T(std::to_string(Rules::Amount(*session.h, id)), x + 59, y + 28, 98, 35, 24, Ink, Left);
}

// Home shows the portrait, which leads to the hero's page; the other pages show the way back in
// the same spot.
void Bars::DrawCorner() {
    if (session.page == "home") {
        ui.Box(20, 17, 92, 92, Rule, 46);
        ui.Box(24, 21, 84, 84, Pale, 42);
        ui.Actor(Figure::Ali, 67, 103, 86, false);
        ui.TapArea(4, 4, 110, 118, Link("growth"));
    } else {
        ui.InkArrow(23, 61, true, Green);
        ui.TapArea(4, 4, 110, 118, Back(), &ui.T("返回", 36, 22, 72, 81, 29, Green, Mid, true));
    }
}

void Bars::DrawPurse() {
    ui.Icon(Art::Coins, 397, 15, 46);
    ui.T(std::to_string(session.h->coins), 451, 11, 127, 48, 25, Ink, Left);
    ui.TapArea(387, 5, 185, 54, Link("shop"));
    ui.Icon(Art::Jade, 396, 67, 46);
    ui.T(std::to_string(session.Jade()), 451, 65, 122, 48, 25, Ink, Left);
    ui.TapArea(390, 61, 180, 61, Link("store"));
}

void Bars::DrawBadge() {
    const Reply& net = *session.net;
    // The shop part can be absent, so it is tested before its flag is read.
    const bool sandboxStore = net.shop && net.shop->sandbox;
    ui.InkDab(563, 16, 145, 94, {0.8588f, 0.8824f, 0.7804f, 0.4745f});
    ui.T(net.linked ? WorldName(net.world) : sandboxStore ? "模拟服" : "联网", 574, 23, 125, 41, 26, Ink, Mid, true);
    ui.T(net.linked && net.sandbox ? "模拟服 · 设置" : "账号设置", 574, 65, 125, 33, 20, Gold);
    ui.TapArea(570, 16, 133, 96, [this] { trail.station.identity.OpenIdentity(false); });
}

void Bars::Nav() {
    const float drop = ui.FooterShift();
    // The card fills the strip that the lowered bar leaves free. With a drop of 100 it runs from
    // 1153 to 1229, and the bar's paper starts at 1253. Home goes without it because its panorama
    // already stretches by the same shift.
    if (drop >= 74 && session.page != "home") DrawDestination((drop - 76) / 2 + 1141);

    Kit::Inside bar(ui, ui.R("山中去处", 0, drop, 720, 1280));
    // The drop is taken off the height because the whole bar has moved down by it, so the lower
    // edge stays put.
    ui.Box(0, 1153, 720, ui.Margin() + 140 - drop, Rice, 0);
    ui.InkDab(-25, 1151, 770, 3, Rule);
    for (int slot = 0; slot < std::ssize(Slots); ++slot) DrawSlot(slot);
}

// From the road it points to the daily tasks, and from everywhere else to the road.
void Bars::DrawDestination(float top) {
    const Hero& h = *session.h;
    const bool onRoad = SelectedSlot() == kRoadSlot;
    // This text remains when no decision is pending and the last stage is done.
    std::string step = "重温山路";
    if (onRoad) {
        step = shell.ReadyDot("quest") ? "领取奖励" : "查看目标";
    } else if (Rules::Pending(h)) {
        step = "前去抉择";
    } else if (h.stage < Rules::MaxStage) {
        // stage counts the finished stages, so 4 shows as the fifth.
        step = fmt::format("第 {} 关   {}", h.stage + 1, Rules::Place(h));
    }
    ui.Tap(ui.Box(22, top, 676, 76, Dark, 16), Link(onRoad ? "quest" : "map"));
    ui.Icon(onRoad ? Art::Scroll : Art::Lantern, 34, top + 5, 65);
    ui.T(onRoad ? "每日功课" : session.BookTitle(), 110, top + 6, 270, 64, 29, Cream, Left, true);
    ui.T(step + "   >", 348, top + 7, 327, 62, 24, Yellow, Right);
}

void Bars::DrawSlot(int slot) {
    const Slot& row = Slots[slot];
    // Six tiles of 120 fill the width of 720; slot 2 starts at 239.
    const float x = 120 * slot - 1;
    const bool selected = slot == SelectedSlot();
    const bool party = slot == kRoadSlot && session.InParty();
    const int icon = party ? Art::Lantern : row.icon;
    if (selected) {
        ui.InkDab(x, 1155, 122, 106, {0.9529f, 0.7686f, 0.5059f, 0.4902f});
        ui.InkDab(x + 39, 1152, 44, 6, Red);
        ui.Icon(icon, x + 30, 1161, 62);
    } else {
        ui.Icon(icon, x + 33, 1167, 56);
    }
    ui.T(row.label ? row.label : RoadLabel(), x + 4, 1222, 114, 47, selected ? 31 : 28, selected ? Red : Ink, Mid,
         true);
    ui.Dot(row.page, x + 84, 1164);
    // During a party the road slot leads to the party instead of the map. The handler outlives
    // this call, which is fine for target because it points at static text.
    ui.anchors.mentorSlots[slot] =
        ui.TapArea(x + 1, 1149, 120, 131, [this, target = party ? "party" : row.page] { shell.RootPage(target); });
}

// Groups the pages under the slot they belong to. A page not named here, such as "quest" or
// "party", lights the last slot.
int Bars::SelectedSlot() const {
    const std::string& page = session.page;
    if (page == "growth" || page == "cultivate" || page == "wardrobe" || page == "pet" || page == "gear")
        return kHeroSlot;
    if (page == "map" || page == "roam" || page == "journal") return kRoadSlot;
    if (page == "home") return kHomeSlot;
    if (page == "craft" || page == "workshop") return kCraftSlot;
    if (page == "bag" || page == "shop") return kBagSlot;
    return kMoreSlot;
}

// A party outranks a pending decision, and both outrank the season. Chapter must stay within 0 to
// 3, as there are four names.
const char* Bars::RoadLabel() const {
    constexpr std::array kSeasons{"春渡", "夏井", "秋驿", "冬门"};
    if (session.InParty()) return "夜行";
    return Rules::Pending(*session.h) ? "抉择" : kSeasons[session.Chapter()];
}

}  // namespace jichuan
