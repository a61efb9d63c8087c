// The map of a season, the shown site or its encounter, and the album.
#include <fmt/core.h>

#include "features/journey/roaming/Roaming.h"
#include "rules/RoadTables.h"
#include "rules/Roaming.h"

namespace jichuan {
namespace {

// Draws the album, or a season's map above a sheet that holds either a waiting encounter or the
// chosen site with its harvest. Sites are numbered through the seasons in threes, so dividing a
// site by three gives its season. RoamingPage records the outline first and the other methods draw
// from it and from the view state. Taps change that state through PickRoute, ShowAlbum and Answer,
// or send an action to the shell.
constexpr std::array Landscapes{"春溪", "夏浦", "秋岭", "冬村"};
constexpr int kSeasonSites = 3;
constexpr std::array<Vec2, kSeasonSites> kMarkers{{{140, 603}, {365, 435}, {575, 603}}};
// By the answer given at the site.
constexpr std::array kBonuses{"基础产量", "物产加成", "山印翻倍"};

constexpr Color kPlateRim{0.19055882f, 0.18056472f, 0.14309412f, 0.82f};
constexpr Color kLockedPlate{0.26644117f, 0.27762353f, 0.24368235f};
constexpr Color kIdleButton{0.3052647f, 0.30409414f, 0.24544705f};
constexpr Color kBlankCard{0.93782353f, 0.8989153f, 0.8157145f};

}  // namespace

void Roaming::RoamingPage() {
    // This must come first: RoamStory reads drawn.due, and RoamCollection ends in RoamTick, which
    // would ask for another draw if the old outline were still here.
    drawn = CurrentOutline();
    const bool encounter = drawn.pending >= 0;
    // An encounter at another site takes over the view. The unconfirmed answer belonged to the
    // former site, so it is dropped rather than offered for the new one.
    if (encounter && drawn.pending != roamIndex) {
        roamIndex = drawn.pending;
        roamConfirm = 0;
    }
    if (roamBook) return RoamAlbum();

    // Site 7 gives season 2, whose markers are sites 6, 7 and 8.
    const int season = roamIndex / kSeasonSites;
    DrawSeasons(season);
    for (int i = 0; i < kSeasonSites; ++i) DrawMarker(season * kSeasonSites + i, kMarkers[i].x, kMarkers[i].y);

    const Route& route = Rules::Routes[roamIndex];
    ui.Sheet(15, 705, 690, 425);
    ui.Icon(route.icon, 43, 723, 60);
    ui.T(route.name, 111, 718, 216, 66, 42, Ink, Left, true);
    const std::vector<Choice> options = Rules::RoamOptions(*session.h, roamIndex, session.Now());
    if (encounter) return RoamStory(options);
    DrawSite(options);
    RoamCollection(options[Rules::kRoamCollect]);
}

void Roaming::DrawSeasons(int shown) {
    ui.Box(0, 145, 720, 574, Dark, 0);
    for (int season = 0; season < std::ssize(Landscapes); ++season) {
        // A season's button picks its first site, so season 2 opens site 6. While an encounter
        // waits elsewhere, PickRoute tells the player so and the map stays.
        const Action pick = [this, season] { PickRoute(season * kSeasonSites); };
        ui.B(Landscapes[season], 15 + 133.f * season, 157, 124, 61, pick, season == shown ? Red : Green, 27);
    }
    const Action album = [this] { ShowAlbum(true); };
    ui.B(fmt::format("图鉴 {}/12", Rules::RoamCount(*session.h)), 551, 157, 154, 61, album, Gold, 24);

    ui.Raw(ui.Paint("seasons"), 0, 232, 720, 480, AtlasRegion(shown));
    ui.Box(0, 228, 720, 4, Yellow, 0);
    // A season whose main line stages are still ahead is veiled: season 2 until stage 12. The veil
    // goes down before the markers, which therefore stay bright.
    if (session.h->stage < 6 * shown) ui.Box(0, 232, 720, 480, {0.1217353f, 0.19115295f, 0.1960353f, 0.26f}, 0);
}

void Roaming::DrawMarker(int site, float x, float y) {
    const RoamState& roam = session.h->roam;
    const bool visited = roam.choices[site] != 0;
    // This compares the displayed status text itself, so rewording it in RoamStatus without
    // changing it here would show open sites as locked. A pending site counts as open whatever its
    // text.
    const bool locked = !visited && site != roam.pending && Rules::RoamStatus(*session.h, site) != "可首探";
    const bool shown = site == roamIndex;
    // The camp's figure stands in place of the dot, so a site shows one or the other.
    if (site == roam.site) {
        ui.Actor(Figure::Ali, x - 43, y - 9, 97);
    } else {
        ui.Box(x - 13, y - 33, 26, 26, Ink, 13);
        ui.Box(x - 10, y - 30, 20, 20, locked ? Pale : visited ? Yellow : Cream, 10);
        if (!locked) ui.Box(x - 6, y - 26, 12, 12, visited ? Green : Red, 6);
    }

    ui.Box(x - 91, y - 3, 182, 66, shown ? Yellow : kPlateRim, 16);
    ui.Box(x - 88, y, 176, 60, shown ? Red : locked ? kLockedPlate : visited ? Green : Dark, 15);
    ui.Icon(Rules::Routes[site].icon, x - 79, y + 7, 45);
    ui.T(Rules::Routes[site].name, x - 34, y + 2, 111, 56, 29, Cream, Mid, true);
    // The area starts 98 above the plate, so the figure or dot can be tapped as well as the name.
    ui.TapArea(x - 97, y - 101, 194, 166, [this, site] { PickRoute(site); });
}

void Roaming::DrawSite(const std::vector<Choice>& options) {
    const Hero& h = *session.h;
    // Zero means not yet visited. The same number picks the bonus text from kBonuses, so it has to
    // stay within 0 to 2.
    const int answer = h.roam.choices[roamIndex];
    ui.T(fmt::format("山印 {}", h.roam.tokens), 465, 724, 196, 53, 26, Green, Right);
    ui.T(Rules::RoamStatus(h, roamIndex), 315, 726, 157, 49, 22, Red, Left);
    ui.T(fmt::format("{}    {}", kBonuses[answer], Rules::RoamYield(h, roamIndex)), 48, 783, 620, 42, 24, Green, Left);

    const Choice& visit = options[Rules::kRoamVisit];
    if (answer != 0) {
        RoamButton(visit, 49, 838, 243, 83, false);
        RoamButton(options[Rules::kRoamUpgrade], 311, 838, 353, 83, true);
        return;
    }
    const std::string promise = "首探可收录「" + Rules::Routes[roamIndex].relic + "」，选择一项驻足加成";
    // Before the first visit the text promises the relic, or gives the reason why the visit is not
    // possible yet.
    ui.T(visit.ready ? promise : visit.detail, 46, 836, 390, 94, 24, Gold, Left);
    RoamButton(visit, 454, 842, 209, 77, false);
}

// An option that is not ready keeps its tap, because Take then tells the detail instead of acting.
// With a detail, the title gets the upper 46 units and the detail starts right below; without one,
// the title fills the button.
void Roaming::RoamButton(const Choice& option, float x, float y, float w, float h, bool withDetail) {
    ui.Tap(ui.Box(x, y, w, h, option.ready ? Green : kIdleButton, 14), Take(option));
    ui.T(option.title, x + 6, y + 1, w - 12, withDetail ? 46 : h - 2, 30, Cream, Mid, true);
    if (withDetail) ui.T(option.detail, x + 6, y + 46, w - 12, 31, 20, Yellow);
}

void Roaming::RoamCollection(const Choice& collect) {
    const Hero& h = *session.h;
    ui.Box(43, 945, 634, 155, Dark, 17);
    // Without a camp the clock and bar are not made, and RoamTick skips handles that are absent.
    if (h.roam.site < 0) {
        ui.T("初探后自动驻足，每五分钟结算一刻", 57, 960, 606, 54, 27, Cream);
        ui.T("离线最多十二小时   ·   每天收满六刻得山灵匣", 57, 1026, 606, 48, 22, Yellow);
        return;
    }
    ui.T(Rules::Routes[h.roam.site].name + "  ·  " + Rules::RoamGoal(h), 59, 954, 439, 43, 22, Yellow, Left);
    roamClock = ui.T("", 59, 998, 414, 47, 25, Cream, Left);
    ui.Box(62, 1066, 399, 7, {0.29644117f, 0.29350588f, 0.22780001f}, 4);
    roamProgress = ui.Box(62, 1066, 2, 7, Yellow, 4);
    const Action harvest = [this, collect] { Collect(collect); };
    ui.B("收取", 487, 974, 173, 89, harvest, collect.ready ? Red : Gold, 31);
    // The clock was made empty and the bar 2 wide; this fills both in now instead of at the next
    // tick.
    RoamTick();
}

void Roaming::RoamStory(const std::vector<Choice>& options) {
    const Action later = [this] { shell.Act("roamCancel", 0); };
    ui.T("初探偶遇  ·  选择长期生效", 319, 723, 344, 54, 22, Gold, Right);
    // The old camp's harvest has to be collected before a choice, so this check precedes the
    // confirmation too and no answer can be tapped meanwhile.
    if (drawn.due) {
        ui.T("原据点已有收获，领取后再做选择。", 56, 814, 607, 59, 28, Ink);
        ui.B("稍后再来", 203, 875, 310, 56, later, Green, 24);
        return RoamCollection(options[Rules::kRoamCollect]);
    }
    // The stored answer is used directly as an index, so the arg of each answer must equal its
    // place in the options.
    if (roamConfirm != 0) return DrawConfirmation(options[roamConfirm]);

    ui.T(Rules::Routes[roamIndex].story, 51, 784, 618, 100, 25, Ink, Left);
    DrawAnswer(options[Rules::kRoamLeft], 893, Green);
    DrawAnswer(options[Rules::kRoamRight], 969, Red);
    ui.B("稍后再来", 221, 1051, 278, 54, later, Gold, 24);
}

void Roaming::DrawAnswer(const Choice& answer, float y, Color color) {
    // This tap stores the answer and redraws; nothing is sent until the confirmation's button is
    // tapped.
    ui.Tap(ui.Box(48, y, 624, 67, color, 14),
           [this, answer] { answer.ready ? Answer(answer.arg) : shell.Tell(answer.detail); });
    ui.T(answer.title, 62, y + 3, 161, 61, 30, Cream, Left, true);
    ui.T(answer.detail, 224, y + 4, 433, 58, 21, Yellow, Right);
}

void Roaming::DrawConfirmation(const Choice& answer) {
    ui.T(answer.title, 55, 791, 610, 62, 36, Red, Mid, true);
    ui.T(answer.detail, 54, 855, 612, 61, 24, Ink);
    ui.T("将收录「" + Rules::Routes[roamIndex].relic + "」并自动驻足，选定后不可更改。", 50, 922, 620, 52, 22, Gold);
    const Action reconsider = [this] { Answer(0); };
    ui.B("再想想", 51, 999, 288, 84, reconsider, Green, 30);
    const Action confirm = [this, answer] { shell.Act(answer.action, answer.arg); };
    ui.B("确认选择", 371, 999, 292, 84, confirm, Red, 30);
}

void Roaming::RoamAlbum() {
    // The shade reaches 1000 units past the 720-wide layout on both sides, so the margins around
    // it darken as well.
    ui.Box(-1000, -1000, 2720, 3280, {0.10585295f, 0.17350589f, 0.1660353f, 0.44f}, 0);
    ui.Sheet(18, 153, 684, 978);
    ui.T("山野图鉴", 51, 179, 284, 70, 46, Ink, Left, true);
    ui.T(fmt::format("{} / 12", Rules::RoamCount(*session.h)), 318, 186, 177, 54, 28, Gold);
    const Action close = [this] { ShowAlbum(false); };
    ui.B("回地图", 510, 183, 152, 63, close, Green, 26);
    ui.T("点藏品寻路   ·   每集齐一卷自动获得山灵匣和六枚山印", 41, 260, 638, 57, 22, Gold);

    for (int season = 0; season < std::ssize(Landscapes); ++season) {
        // Rows are 166 apart: the fourth starts at 832 and ends at 985, just above the note at
        // 1007.
        const float y = 334 + 166.f * season;
        ui.Box(43, y, 634, 153, season % 2 == 0 ? Pale : Cream, 15);
        ui.Season(season, 53, y + 11, 142, 131);
        ui.Box(53, y + 94, 142, 48, Dark, 0);
        ui.T(Landscapes[season], 56, y + 94, 136, 48, 28, Cream, Mid, true);
        for (int i = 0; i < kSeasonSites; ++i) DrawKeepsake(season * kSeasonSites + i, 202 + 156.f * i, y);
    }
    ui.T("完成春夏秋冬的支路与终点，主线每六关开放下一卷。\n" + Rules::RoamGoal(*session.h) + "   ·   六刻另获山灵匣",
         50, 1007, 620, 84, 22, Green);
}

// A tap goes through PickRoute, which closes the album and shows the site, unless an encounter
// waits at another. The relic's name stays hidden until the site has been visited.
void Roaming::DrawKeepsake(int site, float x, float y) {
    const Route& route = Rules::Routes[site];
    const bool visited = session.h->roam.choices[site] != 0;
    ui.Tap(ui.Box(x, y + 9, 150, 135, visited ? Green : kBlankCard, 12), [this, site] { PickRoute(site); });
    ui.Icon(route.icon, x + 47, y + 12, 56);
    ui.T(visited ? route.relic : "待收录", x + 3, y + 70, 144, 34, 23, visited ? Yellow : Gold);
    ui.T(route.name, x + 3, y + 106, 144, 31, 20, visited ? Cream : Ink);
}

}  // namespace jichuan
