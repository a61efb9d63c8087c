// A finished trip: its summary, the advice that goes with it, and a page for each leg.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "base/Text.h"
#include "features/journey/beyond/Beyond.h"
#include "features/journey/beyond/BeyondArt.h"
#include "features/journey/trips/Travel.h"
#include "features/journey/trips/Trips.h"
#include "rules/Beyond.h"
#include "rules/Growth.h"
#include "rules/Options.h"
#include "rules/Road.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

// A move is used directly as the index, so the order must follow Move from Strike to Recover.
// IsSoundLeg checks that range.
constexpr std::array kMoveNames{"摇铃", "绝招", "防守", "回春"};
constexpr int kLegsBesideAdvice = 3;  // more rows than this take its place

// The lamp, when it can be raised; else the first improvement that can be paid for.
std::optional<Choice> ReadyGear(const Hero& h, int64_t now) {
    // The lamp's place in the list of gear options. It has to move with the lamp if that list is
    // reordered.
    constexpr int kLamp = 4;
    const std::vector<Choice> gear = Rules::Options(h, "gear", now);
    if (At(gear, kLamp).ready) return gear[kLamp];
    // Takes the first in list order, without comparing prices or gains.
    const auto first = std::find_if(gear.begin(), gear.end(), [](const Choice& choice) { return choice.ready; });
    return first == gear.end() ? std::nullopt : std::optional(*first);
}

std::vector<std::string> LootLines(const JourneySlip& slip) {
    std::vector<std::string> lines;
    const auto add = [&lines](const std::string& name, int gain) {
        // Gains of zero or less are dropped, so a trip that brought nothing yields an empty list,
        // which TripSupplies answers with a line of its own.
        if (gain > 0) lines.push_back(fmt::format("{} +{}", name, gain));
    };
    for (int i = 0; i < std::ssize(Rules::Items); ++i) add(Rules::Items[i].name, At(slip.items, i));
    add("修为", slip.xp);
    for (int i = 0; i < std::ssize(Rules::Pets); ++i) add(Rules::Pets[i] + "信物", At(slip.bonds, i));
    return lines;
}

std::string LegScore(const JourneyLeg& leg) {
    if (leg.stars > 0) return fmt::format("{} 回合  {} 星", leg.round, leg.stars);
    // Multiplied in 64 bits so that a large health value cannot overflow, and divided by at least
    // 1 in case the maximum is 0. The result is rounded down: 37 of 120 gives 30%.
    return fmt::format("{} 回合  {}% 血", leg.round, int64_t{100} * leg.hp / std::max(1, leg.maxHp));
}

std::string LegStory(const Hero& h, int mode, int index) {
    switch (mode) {
    // The road's pages take the leg's index as it is, while the lamps count from 0 and need one
    // less. Patrols and sweeps share the last text.
    case JourneyMode::Road: return Rules::RoadPage(index);
    case JourneyMode::Tower: return "菇仔捧着半碗热汤，爬一层就喊一声。楼上的街坊闻见香，早把碗伸出来了。";
    case JourneyMode::Beyond: return BeyondStory(h, index - 1);
    default: return "锅太重，阿栗教大伙轮流背。每换一个伙伴，就把路上拾到的好东西往锅里放。";
    }
}

}  // namespace

// --- Advice ---

Trips::Advice Trips::TravelAdvice() const {
    // The first test that holds gives the advice, so a breakthrough that can be tried hides the
    // lamps, pills and gear below it. Advice that names no target leaves the button's label, page
    // and icon to the defaults of Advice.
    const Hero& h = *session.h;
    const bool canRise = h.level < Rules::MaxLevel;
    if (session.CanBreak()) {
        return {fmt::format("当前修为和丹药都已备齐，可以尝试突破。突破机会 {}%。", Rules::BreakChance(h))};
    }
    // Etching helps only in the lamp fights, so it is suggested only after such a trip.
    if (trip->mode == JourneyMode::Beyond && session.CanEtch()) {
        return {"已攒够星数和物资，点亮灯谱能提高山河关卡中的攻势或气血。", "etch", "去刻灯", Art::FestivalLamp};
    }
    // Reached when experience suffices and pills do not: with 5 needed and 3 held, the text asks
    // for 2 more.
    if (canRise && h.pills < Rules::BreakPills(h) && h.xp >= Rules::Need(h)) {
        return {fmt::format("修为够了，突破还差 {} 枚破境丹。可在工坊开炉。", Rules::BreakPills(h) - h.pills), "craft",
                "去开炉", Art::Furnace};
    }
    if (const std::optional<Choice> gear = ReadyGear(h, session.Now())) {
        return {gear->title + "   " + gear->detail, "gear", "看行装", Art::Bag};
    }
    if (!canRise) return {"先看人物属性和行装谱，再调整神通与战术。可回山路手动挑战。"};
    // The shortfall is held at 0 for a hero whose experience already exceeds the need.
    return {fmt::format("距突破还差 {} 修为。静修每分钟 +{}，也可回人物页吐纳。", std::max(0, Rules::Need(h) - h.xp),
                        Rules::Rate(h))};
}

void Trips::TravelGrow(const std::string& target) {
    // "etch" is a place within the lamp trail and not a page of the shell, so it has to be caught
    // before shell.Go.
    target == "etch" ? lampTrail.GoToEtching() : shell.Go(target);
}

// --- The summary ---

void Trips::TripSummary() {
    const int legs = std::ssize(trip->legs);
    ui.T(TripResult(*trip), 31, 307, 453, 71, 42, Ink, Left, true);
    ui.T(TripDate(*trip), 437, 314, 246, 60, 24, Gold, Right);
    ui.T(trip->stop, 34, 380, 653, 58, 26, Red, Left);
    for (int index = 0; index < legs; ++index) DrawLegRow(index);
    const std::string manner =
        trip->mode == JourneyMode::Sweep ? "扫荡不计胜场" : fmt::format("本趟{}", tacticNames[trip->tactic]);
    ui.T("点各场回看  ·  " + manner, 35, 861, 650, 47, 22, Gold, Left);
    ui.Sheet(23, 914, 674, 157);
    TripSupplies(*trip);

    const Advice advice = TravelAdvice();
    const bool choiceDue = Rules::Pending(*session.h);
    // With four or five legs the rows fill the space where the advice would stand, so only the
    // button at the bottom carries it.
    if (legs <= kLegsBesideAdvice) DrawAdvice(advice, choiceDue);
    // A due choice comes before gifts, and gifts before etching, so only the most pressing hint is
    // shown.
    const char* hint = choiceDue                    ? "这一卷的去向，等你来定。"
                       : shell.ReadyDot("calendar") ? "日历里有礼可领，今日功课在零点重置。"
                       : advice.target == "etch"    ? "可去点亮灯谱，再上路。"
                                                    : "点场次看经过，或整顿行装继续。";
    ui.T(hint, 23, 1075, 674, 57, 23, Gold);
    DrawSummaryButtons(advice, choiceDue);
}

void Trips::DrawLegRow(int index) {
    const JourneyLeg& leg = trip->legs[index];
    const bool sweep = trip->mode == JourneyMode::Sweep;
    // Rows are 82 apart. The third ends at 689, and the fifth at 853, just above the line of text
    // at 861.
    const float y = 454 + 82 * index;
    ui.Tap(ui.Box(25, y - 5, 670, 76, Stripe(index), 4), Choose(shell, tripLeg, index));
    // Defeat is tested first, so a lost leg is marked as such in any mode.
    ui.T(!leg.won ? "败" : sweep ? "收" : "胜", 35, y, 66, 60, 33, leg.won ? Green : Red, Mid, true);
    ui.T(TravelTitle(trip->mode, leg.index), 104, y - 2, 332, 67, 29, Ink, Left, true);
    ui.T(sweep ? "吐纳 -1" : LegScore(leg), 432, y, 200, 63, 23, Gold, Right);
    ui.T("›", 639, y - 1, 47, 63, 37, Green);
}

void Trips::TripSupplies(const JourneySlip& slip) {
    const std::vector<std::string> lines = LootLines(slip);
    if (lines.empty()) {
        ui.T("这趟没拿到物资，整顿行装再来吧。", 43, 938, 634, 100, 27, Ink);
        return;
    }
    const int count = std::ssize(lines);
    const bool crowded = count >= 10;
    const int columns = crowded ? 4 : std::min(3, count);
    // Rounds up, so that an unfinished row still counts. Seven lines in three columns give (7 + 2)
    // / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int width = 644 / columns;
    for (int k = 0; k < count; ++k) {
        // The block is centred on 991 by moving it up 22 for each row. Three rows start at 925,
        // 969 and 1013 and end at 1057, inside the sheet that spans 914 to 1071.
        ui.T(lines[k], 38 + width * (k % columns), 991 + 44 * (k / columns) - 22 * rows, width - 3, 44,
             crowded ? 23 : 25, Ink);
    }
}

void Trips::DrawAdvice(const Advice& advice, bool choiceDue) {
    // Three legs push the box down to 698, below the last row's end at 689. Fewer leave room to
    // start at 652.
    const float top = trip->legs.size() == kLegsBesideAdvice ? 698 : 652;
    const char* heading = choiceDue ? "灯下抉择" : trip->legs.back().won ? "歇脚时 · 看看修行" : "歇脚时 · 再战准备";
    // A due choice sends the tap to the map in place of the advised page. The target is copied
    // because the advice is gone once the page is drawn.
    ui.Tap(ui.Box(27, top, 667, 848 - top, Pale, 7),
           [this, target = choiceDue ? "map" : advice.target] { TravelGrow(target); });
    ui.Icon(advice.icon, 42, top + 27, 95);
    ui.T(heading, 152, top + 8, 489, 56, 29, Green, Left, true);
    // The height shrinks as the top moves down, so the text ends at 834 either way, inside the box
    // that ends at 848.
    ui.T(choiceDue ? "每卷末尾都由你决定。沿途选择会影响后续故事和结局。" : advice.text, 152, top + 64, 509, 770 - top,
         24, Ink, Left);
}

void Trips::DrawSummaryButtons(const Advice& advice, bool choiceDue) {
    ui.B("看日历", 23, 1149, 184, 91, Link("calendar"), Green);
    ui.Dot("calendar", 189, 1143);

    // The same flag picks both the target and the label, so the button leads where it says.
    const bool toHearth = session.CanPrepare() && !choiceDue && trip->mode != JourneyMode::Sweep;
    const Action grow = [this, target = toHearth ? "prepare" : advice.target] { TravelGrow(target); };
    ui.B(toHearth ? "整备" : advice.label, 214, 1149, 172, 91, grow, Green);

    const auto onward = [this](const char* label, Action tap) { ui.B(label, 397, 1144, 302, 101, tap, Red, 34); };
    // The finale is offered only after a lamp trip with every lamp done, and a due choice still
    // comes before it.
    if (choiceDue) {
        onward("灯下抉择", Link("map"));
    } else if (trip->mode == JourneyMode::Beyond && Rules::BeyondCount(*session.h) == Rules::kBeyondLamps) {
        onward("看尾声", [this] { lampTrail.GoToFinale(); });
    } else {
        // Passing no trip closes this one, and tripHistory then decides whether the list or the
        // chooser follows, as the label says.
        onward(tripHistory ? "回行程簿" : "再选行程", [this] { ShowTrip(std::nullopt); });
    }
}

// --- One leg ---

void Trips::TripEntry() {
    // JourneyPage keeps kSummary away from here, so tripLeg must be a real position in the list;
    // at() throws otherwise.
    const JourneyLeg& leg = trip->legs.at(tripLeg);
    const int legs = std::ssize(trip->legs);
    ui.T(TravelTitle(trip->mode, leg.index), 38, 318, 473, 77, 44, Ink, Left, true);
    ui.T(fmt::format("{} / {}", tripLeg + 1, legs), 517, 327, 153, 61, 25, Gold, Right);
    ui.T(LegStory(*session.h, trip->mode, leg.index), 39, 413, 642, 133, 28, Ink, Left);

    ui.Sheet(23, 573, 674, 502);
    ui.Icon(RouteIcon[trip->mode], 40, 579, 102);
    if (trip->mode == JourneyMode::Sweep) {
        ui.T("赶集归来", 155, 591, 472, 74, 39, Ink, Left, true);
        ui.T("消耗 1 次吐纳 · 不计战斗", 54, 705, 612, 93, 28, Green, Left);
    } else {
        DrawLegFight(leg);
    }
    ui.Box(51, 899, 619, 2, Rule, 0);
    ui.T(leg.log, 54, 905, 612, 153, 26, leg.won ? Green : Red, Left);

    // The buttons at either end are left out, which keeps tripLeg within the trip's legs.
    if (tripLeg > 0) ui.B("上一场", 21, 1149, 180, 91, Choose(shell, tripLeg, tripLeg - 1), Green, 28);
    ui.B("回到小记", 210, 1145, 300, 96, Back(), Red, 32);
    if (tripLeg + 1 < legs) ui.B("下一场", 519, 1149, 180, 91, Choose(shell, tripLeg, tripLeg + 1), Green, 28);
}

void Trips::DrawLegFight(const JourneyLeg& leg) {
    const std::string foe =
        trip->mode == JourneyMode::Beyond ? BeyondFoe(leg.index - 1, leg.enemy) : Rules::Enemies[leg.enemy];
    std::vector<std::string> moves;
    for (const int move : leg.moves) moves.emplace_back(kMoveNames[move]);

    ui.T(fmt::format("{}  ·  {} 回合", foe, leg.round), 155, 591, 472, 74, 39, Ink, Left, true);
    ui.T(fmt::format("余血 {} / {}    对手 {} / {}", leg.hp, leg.maxHp, leg.foeHp, leg.foeMax), 54, 684, 617, 58, 25,
         Green, Left);
    ui.T(fmt::format("{}   {}", tacticNames[trip->tactic], Join(moves, " · ")), 54, 748, 617, 145, 24, Gold, Left);
}

}  // namespace jichuan
