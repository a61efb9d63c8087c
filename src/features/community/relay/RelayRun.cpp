// The day's run: its three legs, the oil and the routes on offer.
#include <fmt/core.h>

#include <algorithm>

#include "features/community/relay/Relay.h"
#include "wire/Worlds.h"

namespace jichuan {
namespace {

// The oil lamps stand 42 apart from x 204 while they fit before the day's total at x 486, and closer when the pool is
// larger. However much a view claims, the row holds no more lamps than this.
constexpr float kOilRow = 486 - 204;
constexpr float kOilLamp = 26;
constexpr int kMostOilLamps = 64;
constexpr Color kLegRun{0.945f, 0.933f, 0.867f};
constexpr Color kTan{0.638f, 0.554f, 0.406f};
constexpr Color kWarmPaper{0.983f, 0.927f, 0.804f};
constexpr Color kShortOfOil{0.298f, 0.301f, 0.254f};

// Gives 45, 259 and 473. Cards 202 wide leave gaps of 12 and end at 675, the right edge of the
// pane.
constexpr float Column(int slot) {
    return 45 + 214 * slot;
}

int SeasonOf(std::string_view title) {
    const auto found = std::ranges::find(RelaySeasons, title);
    // An unknown title falls back to the first season, so the index always names a real picture.
    return found == RelaySeasons.end() ? 0 : found - RelaySeasons.begin();
}

// Side by side, the three cards show one band across the season's picture.
Rect RouteCrop(int season, int slot) {
    const Rect quarter = AtlasRegion(season);
    // Each slot takes a third of the quarter's width, so slot 1 begins where slot 0 ends. The crop
    // leaves out the top 27.5 percent and takes the next 28.5.
    return {quarter.x + quarter.w * slot / 3, quarter.y + 0.275f * quarter.h, quarter.w / 3, 0.285f * quarter.h};
}

}  // namespace

void Relay::RelayRun(const RelayView& v) {
    // The legs are shown in all three outcomes, and their total is passed on to whichever needs
    // it.
    const int64_t total = DrawLegs(v);
    // A finished day is tested first, so that it shows the farewell and not the reason why no
    // further leg can be run.
    if (v.used >= v.limit) return RelayDone(v, total);
    if (!v.canRun || session.h->stage <= 0) return DrawBarred(v);

    DrawOil(v);
    ui.T(fmt::format("今日 {} 分", total), 486, 612, 186, 54, 27, Green, Right);
    // A run is allowed here, so UsableView has vouched for exactly three routes, one for each
    // column.
    for (int slot = 0; slot < std::ssize(v.routes); ++slot) RelayRouteCard(v, v.routes[slot], SeasonOf(v.title), slot);
    ui.T(v.used + 1 == v.limit ? "分数已含顺风与余油加分，送到再得星砂 ×1" : "顺风多 5 分，第三棒每剩一格油再加 1 分",
         45, 956, 630, 50, 23, Gold);
    DrawWeekBar(*v.current);
}

// Returns the day's points.
int64_t Relay::DrawLegs(const RelayView& v) {
    int64_t total = 0;
    for (int i = 0; i < std::ssize(v.forecast); ++i) {
        // Legs number their slots from one and the forecast from zero, hence the i + 1. A slot
        // without a recorded leg shows its forecast instead of a score.
        const auto leg = std::ranges::find(*v.legs, i + 1, &RelayLeg::slot);
        const bool run = leg != v.legs->end();
        // With one leg run, index 1 is next and the second card is the dark one. After all three
        // no card is.
        const bool next = i == v.used;
        if (run) total += leg->points;
        ui.Box(Column(i), 509, 202, 90, next ? Dark : run ? kLegRun : Pale);
        ui.T(fmt::format("第 {} 棒", i + 1), Column(i), 515, 202, 34, 22, next ? Pale : Gold);
        ui.T(run ? fmt::format("{}  +{} 分", leg->name, leg->points) : "顺风  " + v.forecast[i], Column(i) + 6, 549,
             190, 42, 25,
             next  ? Yellow
             : run ? Green
                   : Ink);
    }
    return total;
}

void Relay::DrawOil(const RelayView& v) {
    ui.T(fmt::format("灯油 {} / {}", v.oil, v.capacity), 48, 612, 150, 54, 26, Ink, Left);
    // Only the row of lamps is limited. The text above still gives the figures as the view has
    // them.
    const int lamps = std::clamp(v.capacity, 0, kMostOilLamps);
    // Seven lamps keep the full 42. Ten get 256 / 9, about 28.4, so that the last starts at 460
    // and ends at 486. A single lamp would divide by zero and takes 42 outright.
    const float pitch = lamps > 1 ? std::min(42.0f, (kOilRow - kOilLamp) / (lamps - 1)) : 42;
    for (int i = 0; i < lamps; ++i) {
        // Lamps are lit from the left, one for each unit of oil left. With three of five, the last
        // two are drawn faint and lose their flame.
        const bool lit = i < v.oil;
        Node& lamp = ui.R("油灯", 204 + pitch * i, 619, kOilLamp, 42);
        lamp.SetOpacity(lit ? 1 : 0.3f);
        // Made anew for each lamp, so that the boxes below are placed from that lamp's own corner
        // and drawing returns outside before the next.
        Kit::Inside inside(ui, lamp);
        ui.Box(10, 0, 6, 5, Gold, 1);
        ui.Box(0, 4, 26, 30, lit ? Red : Gold, 8);
        ui.Box(3, 7, 20, 24, lit ? Gold : Pale, 6);
        if (!lit) continue;
        ui.Box(8, 11, 10, 16, Yellow, 5);
        ui.Box(10.5f, 35, 5, 7, Red, 2.5f);
    }
}

void Relay::RelayRouteCard(const RelayView& v, const RelayRoute& r, int season, int slot) {
    const float x = Column(slot);
    ui.Box(x, 677, 202, 269, r.windy ? Red : kTan);
    Picture& panel = ui.Box(x + 3, 680, 196, 263, r.windy ? kWarmPaper : Pale);
    ui.Raw(ui.Paint("seasons"), x + 7, 684, 188, 107, RouteCrop(season, slot));
    if (r.windy) {
        ui.Box(x + 7, 684, 70, 36, Red, 0);
        ui.T("顺风", x + 7, 684, 70, 36, 22, Cream);
    }
    ui.T(r.name, x + 7, 794, 188, 48, 32, Ink, Mid, true);
    ui.T(r.cost == 0 ? "省油" : fmt::format("耗油 {}", r.cost), x + 7, 840, 188, 34, 23, r.available ? Gold : Red);

    if (!r.available) {
        const std::string excuse =
            fmt::format("还差 {} 格灯油，换条路吧", std::max<int64_t>(0, int64_t{r.cost} - v.oil));
        ui.Tap(ui.Box(x + 12, 880, 178, 54, kShortOfOil), [this, excuse] { shell.Tell(excuse); });
        ui.T("灯油不足", x + 12, 880, 178, 54, 25, Cream);
        return;
    }
    // Copies only what ConfirmRelay and LegTerms read, so the action does not depend on a view
    // that may be replaced before the press. If either of them comes to use another field, it must
    // be copied here too, or it will silently hold its default.
    const RelayView today{.day = v.day, .used = v.used, .limit = v.limit, .oil = v.oil, .forecast = v.forecast};
    const Action confirm = [this, today, r] { ConfirmRelay(today, r); };
    // The whole card answers a press with the same action as its button.
    ui.TapArea(x, 677, 202, 269, confirm, &panel);
    ui.B(fmt::format("递灯  +{} 分", r.points), x + 7, 876, 188, 62, confirm, r.windy ? Red : Green, 26);
}

void Relay::DrawWeekBar(const RelayBoard& board) {
    // A missing rank means something only on a complete board, so completeness is tested first.
    const std::string place = !board.complete   ? "等候合榜"
                              : board.rank <= 0 ? "尚未出发"
                                                : fmt::format("第 {} 名", board.rank);
    ui.Tap(ui.Box(45, 1018, 630, 80, Dark), Switcher(Tab::Board));
    ui.T(fmt::format("本周 {} 分", board.mine), 66, 1018, 200, 80, 28, Cream, Left);
    ui.T(place, 270, 1018, 180, 80, 27, Yellow);
    ui.T("看双山榜  >", 460, 1018, 194, 80, 25, Cream, Right);
}

void Relay::DrawBarred(const RelayView& v) {
    // Shown both to a player who has not passed the first stage and when the station allows no
    // run. The first has the say, as it gives the player something to do. Otherwise the station's
    // own notice is shown.
    const bool novice = session.h->stage <= 0;
    ui.Actor(Figure::Bluewing, 360, 810, 210);
    ui.T(novice ? "过了第一关，来桥头接灯" : v.notice, 45, 836, 630, 80, 37, Ink, Mid, true);
    ui.B(novice ? "去过山" : "刷新", 200, 936, 320, 92, novice ? Link("map") : Refresher(), novice ? Red : Green, 33);
    ui.T("先看三棒的顺风路，再决定每一棒花多少油。", 45, 1050, 630, 48, 23, Gold);
}

// The day's points are the sum DrawLegs has just worked out, while the week's come from the
// current board. Pending gifts change both the wording and the colour of the second button, but it
// opens the same tab either way.
void Relay::RelayDone(const RelayView& v, int64_t total) {
    DrawBearers(800);
    ui.T("灯火送到了", 45, 820, 630, 78, 48, Red, Mid, true);
    ui.T(fmt::format("今日 {} 分    ·    本周 {} 分", total, v.current->mine), 45, 900, 630, 50, 28, Green);
    ui.T("明日零点添满灯油，桥头再会。", 45, 952, 630, 44, 24, Gold);
    ui.B("看双山榜", 55, 1014, 295, 86, Switcher(Tab::Board), Green, 30);
    ui.B(v.pending > 0 ? "领取回礼" : "上周回礼", 370, 1014, 295, 86, Switcher(Tab::Gifts), v.pending > 0 ? Red : Green,
         30);
}

}  // namespace jichuan
