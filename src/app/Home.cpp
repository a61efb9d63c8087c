// The panorama. The panel below it is in HomePanel.cpp.
#include "app/Home.h"

#include <algorithm>

#include "app/Trail.h"
#include "base/Text.h"
#include "features/calendar/lights/LightArt.h"
#include "paint/PaperStage.h"
#include "rules/Rules.h"

namespace jichuan {
namespace {

// Indexed by street from left to right; index 1 is the middle street that Home starts on.
constexpr std::array Districts{"灯火集", "山居", "水车坊"};

// The signs that stay up while the landmarks are collapsed.
constexpr std::array<std::string_view, 12> kKeySigns{"quest", "relay",  "roam",  "artisan", "party",    "garden",
                                                     "shop",  "potion", "store", "inbox",   "festival", "canteen"};

}  // namespace

// Builds the whole page. extra has to be set first, because the signs, figures and backdrop are
// placed with it. RefreshVillage has to come last, because it writes into the labels and the bar
// that DrawRibbon and DrawCultivation create.
void Home::House() {
    extra = ui.FooterShift();  // a tall window stretches the view
    // street keeps its value between draws, so a rebuild can show the same street again.
    streetScroll = ui.Layer().Add<VillageSlide>("山村", {0, 130, 720, 685 + extra}, street);
    {
        Kit::Inside world(ui, streetScroll->Content());
        // The ordinary backdrop is only needed when MuralVillage reports that it drew none.
        if (!MuralVillage(*this, extra)) DrawBackdrop(extra);
        DrawMarketStreet();
        DrawLodgeStreet();
        DrawMillStreet();
    }
    DrawStreetTabs();
    ui.Motes();
    DrawLandmarksToggle(711 + extra);

    Kit::Inside panel(ui, ui.R("修行与山路", 0, extra, 720, 1280));
    ui.Layer().ClipChildren();  // the dab is wider than the page
    ui.Box(0, 811, 720, 336, {0.976f, 0.957f, 0.914f, 0.953f});
    ui.InkDab(-240, 757, 1200, 121, Rice);
    DrawRibbon();
    DrawCultivation();
    DrawDew();
    RefreshVillage();
}

void Home::DrawBackdrop(float extra) {
    TexturePtr sky = ui.Paint("village");
    Node& mist = ui.R("山间晨雾", 0, extra - 21, 2160, 720);
    if (const PaperStage* stage = ui.Puppet(mist, "Village", 1)) {
        // The strip above should match what is shown below it, so it borrows the stage's own sky
        // if there is one.
        if (const auto* part = dynamic_cast<const Picture*>(stage->Find("sky"))) sky = part->GetTexture();
    } else {
        ui.Raw(sky, 0, extra - 21, 2160, 720);
    }
    // The backdrop sits extra - 21 down, which leaves a gap on top in a tall window. A thin band
    // of the sky is stretched over it with one unit of overlap: at an extra of 100 the backdrop
    // starts at 79 and the strip ends at 80.
    if (extra > 21) ui.Raw(sky, 0, 0, 2160, extra - 20, {0, 0.975f, 1, 0.025f});
}

void Home::DrawMarketStreet() {
    Sign({131, 140, Art::Cape, "山场衣铺", "wardrobe", true});
    Sign({128, 266, Art::Stall, "山间集市", "shop"});
    Sign({457, 349, Art::JadeShop, "灯玉铺", "store"});
    Sign({405, 159, Art::FestivalLamp, "四季山会", "festival"});
    Sign({132, 397, Art::Pot, "山门合灶", "feast"});
    Sign({132, 525, Art::Letter, "收信", "inbox"});
    Sign({529, 538, Art::Goose, "山友", "social"});
    PaperStage::Cue(ui.Actor(Figure::Bluewing, 327, 545 + 0.84f * extra, 124, false), "deliver", 0, 0);
}

void Home::DrawLodgeStreet() {
    const Hero& h = *session.h;
    // A negative pet means no companion; otherwise it counts from the first companion figure.
    if (h.pet >= 0) ui.Actor(Figure::FirstCompanion + h.pet, 1185, Ground(588), 110);
    ui.anchors.ally = ui.Actor(Figure::Ali, 1050, Ground(604), 231);

    // With fewer signs up, these two move to fill the gaps.
    const Vec2 canteen = landmarksExpanded ? Vec2{1080, 149} : Vec2{1234, 367};
    const float questY = landmarksExpanded ? 329 : 349;
    const char* party = session.PartyIs("win") ? "夜行领奖" : session.InParty() ? "回到队伍" : "守灯夜行";
    Sign({canteen.x, canteen.y, Art::Pot, "四喜灶", "canteen", true});
    Sign({851, 147, Art::Road, session.RoamSeconds() >= Rules::RoamStep ? "山野收获" : "探索山野", "roam"});
    Sign({1312, 161, Art::Lantern, party, "party", true});
    Sign({853, questY, Art::Scroll, "每日功课", "quest"});
    if (h.stage >= 1 && session.CanLight()) Sign({856, 431, Art::Lantern, "万家灯火", "lights", true});
    if (session.CanLight()) DrawHungLantern();
    if (h.stage >= 1 && session.CanPrepare()) Sign({1055, 303, Art::Bell, "炉边整备", "prepare", true});
    Sign({1257, 366, Art::Lodge, "修缮山舍", "camp"});
    Sign({837, 534, Art::Companion, "伙伴", "pet"});
    Sign({1323, 539, Art::Pages, session.net->trailReturn ? "故人归山" : "行旅册", "trailbook"});
}

// Only a lantern that the player has hung, and that this week's state still shows.
void Home::DrawHungLantern() {
    // display counts from 1, and 0 means that nothing is hung. The stored value is only a first
    // test, since LightState works out the state for the present time and may no longer show a
    // lantern; hence the second test below.
    const std::optional<LightsState>& stored = session.h->lights;
    if (!stored || stored->display < 1) return;
    const LightsState state = Rules::LightState(*session.h, session.Now());
    if (state.display < 1) return;
    const float k = 0.36f * extra;
    ui.Box(1188, 164 + k, 2, 53, Gold, 0);
    VillageLamp(ui, state.display - 1, 1189, 257 + k, 94, state.ranks[state.display - 1]);
    ui.TapArea(1140, 210 + k, 98, 96, [this] { Visit("lights"); }).SetName("悬灯");
}

void Home::DrawMillStreet() {
    // The caption tells the garden's state: nothing sown, ripe, or still growing.
    const char* garden = session.h->garden == 0 ? "药圃播种" : session.GardenRipe() ? "药圃采收" : "药圃";
    Sign({1563, 308, Art::Furnace, "丹房", "potion"});
    Sign({2019, 332, Art::Cape, "器作", "artisan"});
    Sign({1814, 303, Art::Lantern, "双山递灯", "relay", true});
    Sign({1814, 166, Art::Bell, "强化行装", "gear"});
    Sign({1568, 153, Art::Pot, "百味长夜", "kettle", true});
    Sign({1565, 506, Art::Herb, garden, "garden"});
    Sign({1940, 542, Art::Pill, "开炉炼丹", "craft"});
    PaperStage::Cue(ui.Actor(Figure::Gu, 1769, Ground(608), 128), "greet", 0, 0);
}

// Draws one landmark with its tap area and its dot. dest is kept by the tap handler as a view, so
// it must refer to lasting text such as a literal.
void Home::Sign(Signpost sign) {
    // While collapsed, a sign that is not on the key list is left out together with its tap area.
    if (!landmarksExpanded && std::find(kKeySigns.begin(), kKeySigns.end(), sign.dest) == kKeySigns.end()) return;

    // Each of these Chinese characters counts as one. Two of them get a width of 161 with an inset
    // of 24, which leaves 71 for the caption; four get 187 with an inset of 11, which leaves 123.
    const int letters = Utf16Length(sign.caption);
    const float width = letters >= 4 ? 187 : 161;
    const float inset = letters <= 2 ? 24 : 11;
    const float left = sign.x - width / 2;
    // The shift grows with y, so the signs spread evenly. At an extra of 100, a sign at 308 moves
    // down by about 45, and taking off 30 turns its centre into the top edge, about 323.
    const float top = sign.y + sign.y / 685 * extra - 30;  // it keeps its height in the taller view
    Picture& button = ui.TapArea(left, top - 13, width, 88, [this, dest = sign.dest] { Visit(dest); });
    ui.InkDab(left - 11, top - 6, width + 22, 72, {1, 0.976f, 0.922f, 0.98f});
    ui.Icon(sign.art, left + inset, top + 8, 44);
    button.SetPressedTarget(ui.T(sign.caption, left + inset + 42, top, width - 2 * inset - 42, 58, 25,
                                 sign.accent ? Teal : Ink, Mid, true));
    // Both benches are on the workshop page and share its dot.
    ui.Dot(sign.dest == "potion" || sign.dest == "artisan" ? "workshop" : sign.dest, left + width - inset - 7, top + 1);
}

// The figures stand on the lower ground, which the taller view spreads a little less than the houses.
float Home::Ground(float y) const {
    // With an extra of 100, a figure at 588 stands at 676.
    return y + 0.88f * extra;
}

// Turns a sign's destination into a page or an action. "camp" has no page and opens the third home
// option as a card, so Options must return at least three entries for "home".
void Home::Visit(std::string_view dest) {
    // A tap that lands while the street is still sliding is ignored.
    if (streetScroll && streetScroll->InMotion()) return;
    if (dest == "camp") {
        trail.cards.InspectAction(Rules::Options(*session.h, "home", session.Now())[2], Art::Lodge);
    } else if (dest == "potion" || dest == "artisan") {
        // The bench is chosen before the page opens, so that the workshop is drawn with the right
        // one.
        trail.workshop.PresetBench(dest == "artisan" ? Workshop::kGrindstone : Workshop::kStove);
        shell.Go("workshop");
    } else {
        shell.Go(std::string(dest == "garden" ? "craft" : dest));
    }
}

void Home::DrawStreetTabs() {
    ui.Box(0, 130, 720, 2, Rule, 0);
    ui.QuietLink("指引", 7, 143, 86, 70, Link("guide"), 25);
    ui.Dot("guide", 72, 147);
    ui.Box(99, 165, 1, 24, Rule, 0);
    ui.Box(492, 165, 1, 24, Rule, 0);
    ui.QuietLink("日历", 498, 143, 119, 70, Link("calendar"), 25);
    ui.Dot("calendar", 586, 147);

    for (int i = 0; i < VillageSlide::kStreets; ++i) {
        const float x = 124 + 129 * i;
        streetTabs[i] = ui.Shade(x, 197, 82, 8, Red);
        streetNames[i] = ui.T(Districts[i], x - 22, 144, 126, 62, 29, Ink, Mid, true);
        const auto slide = [this, i] { streetScroll->Slide(i); };
        ui.TapArea(x - 22, 140, 126, 75, slide, streetNames[i].Get());
    }
    streetScroll->changed = [this](int selected) { StreetSelected(selected); };
    // Colours the tabs for the current street. It must follow the loop, since StreetSelected
    // dereferences the handles filled there.
    StreetSelected(street);
}

void Home::StreetSelected(int selected) {
    street = selected;
    for (int i = 0; i < VillageSlide::kStreets; ++i) {
        streetTabs[i]->SetColor(i == selected ? Red : kClear);
        streetNames[i]->SetColor(i == selected ? Red : Ink);
    }
}

void Home::DrawLandmarksToggle(float top) {
    ui.InkDab(404, top - 3, 222, 86, {1, 0.976f, 0.91f, 0.961f});
    const auto toggle = [this] { ToggleLandmarks(); };
    ui.QuietLink(landmarksExpanded ? "收起地标" : "全部地标", 417, top, 201, 80, toggle).SetName("切换山村地标");
    // The flat bar alone is a minus; the upright one added while collapsed makes it a plus.
    ui.Box(444, top + 39, 17, 2, Green, 1);
    if (!landmarksExpanded) ui.Box(451, top + 32, 2, 17, Green, 1);
}

// Needs a full redraw, because collapsed signs are not created at all. It waits for the slide to
// rest, since the redraw builds a new one.
void Home::ToggleLandmarks() {
    if (streetScroll && streetScroll->InMotion()) return;
    landmarksExpanded = !landmarksExpanded;
    shell.Draw();
}

bool Home::Recentre() {
    if (!streetScroll || streetScroll->Index() == kMiddleStreet) return false;
    streetScroll->Slide(kMiddleStreet);
    return true;
}

// Undoes one thing per press: first the open landmarks, then the street. Once it returns false,
// the back rule for home asks about signing out. With the landmarks open the press counts as taken
// even if a moving slide made the toggle do nothing.
bool Home::HomeBack() {
    if (!landmarksExpanded) return Recentre();
    ToggleLandmarks();
    return true;
}

// Puts the view back to its starting state, so the next sign-in does not inherit it.
void Home::SignOut() {
    street = kMiddleStreet;
    landmarksExpanded = false;
}

}  // namespace jichuan
