// The shots are cut to the captions and overlays that the game lays over the film, so their frames are fixed.
#include "film/Prologue.h"

#include <algorithm>

#include "brush/Drawing.h"
#include "figures/Puppets.h"
#include "film/OggWriter.h"
#include "film/Sets.h"
#include "film/Tune.h"
#include "scenery/Weather.h"
#include "studio/Parallel.h"

namespace jichuan::art {
namespace {

// 768 frames at 24 a second make 32 seconds. Changing the rate would shift every cue below, since
// they are counted in frames.
constexpr FilmFormat kFormat = {
    .width = 720, .height = 1280, .framesPerSecond = 24, .frames = 768, .sampleRate = kSampleRate};
constexpr Rect kScreen = {0, 0, kFormat.width, kFormat.height};

// The cast comes first, or whole seconds would be all that is left: 36 frames are 1.5 s.
float Seconds(int frames) {
    return static_cast<float>(frames) / kFormat.framesPerSecond;
}

// The height of a hop that lasts `length` frames from `start`, between 0 and 1.
float Hop(int frame, int start, int length) {
    // A parabola with its top halfway, cut off at zero outside the hop. For a start of 356 and a
    // length of 8, frame 358 gives 4 * 0.25 * 0.75 = 0.75 and frame 360 gives 1.
    const float share = static_cast<float>(frame - start) / length;
    return std::max(0.f, 4 * share * (1 - share));
}

// A drawing as a puppet of one piece that only breathes.
Rig Cutout(std::string_view name, int pixels) {
    const Drawing drawing(name);
    const Point size = {drawing.Frame().width, drawing.Frame().height};
    // `pixels` is the width of the picture; the height follows from the drawing's proportions.
    Canvas picture(pixels, static_cast<int>(pixels * size.y / size.x));
    drawing.Fit(picture, picture.Bounds());
    // Put falls back on "idle", so that clip must exist. "still" has no tracks, for things that
    // should not breathe. The root is at the middle of the bottom edge, so breathing leaves the
    // base in place.
    return {
        size,
        {{"root", "", {size.x / 2, size.y}}},
        {{"whole", "root", {0, 0, size.x, size.y}, std::move(picture)}},
        {{"still", 1, {}}, {"idle", 2, {{"root", Rig::Motion::Stretch, {{0, 1, 1}, {1, 1.02f, 0.97f}, {2, 1, 1}}}}}}};
}

// Works on its own copy and drops only the images. The bones stay, so clips that move them still
// work.
Rig Without(Rig puppet, const std::vector<std::string>& images) {
    std::erase_if(puppet.parts, [&](const Rig::Part& part) { return std::ranges::count(images, part.image) > 0; });
    return puppet;
}

// A puppet in one frame. A negative width mirrors it.
struct Mark {
    // The point on the ground below the puppet, where the shadow goes even when the puppet is in
    // the air.
    Point feet;
    // Width of the whole drawing in the shot's units, not of the figure in it.
    float width;
    float lift = 0;
    float tilt = 0;
    std::string clip = "idle";
    int cue = 0;  // the frame at which the clip starts; the puppet idles before and after
};

class Prologue {
public:
    Prologue();
    const uint32_t* Frame(int number);

private:
    struct Shot {
        // A shot lasts until the next one's first frame. The table must be in rising order and
        // start at 0.
        int first;
        void (Prologue::*act)();
        void (*set)(Scene&);
        Season season;
        // Wider than the screen only where the camera travels.
        float width = kScreen.width;
    };
    static const std::vector<Shot> kShots;

    void Banquet();
    void RollCall();
    void WhoseTail();
    void LeakyPot();
    void BorrowedFire();
    void Downhill();

    void Put(const Rig& puppet, const Mark& mark);
    // Call it after moving the camera and before any Put, as it covers the last frame.
    void ShowSet() { screen.Paste(*set, set->Bounds()); }

    // Members are built in this order, and the variants below copy from the ones above them.
    Rig ali = AliPuppet(0.9f), gu = GuPuppet(0.9f), dumpling = Cutout("dumpling", 300);
    Rig unlitAli = Without(ali, {"flame"}), scullionAli = Without(unlitAli, {"stick", "lantern"});
    Rig bluewing = Without(BluewingPuppet(0.7f), {"letter"});
    Rig chestnut = Cutout("props#chestnut", 160), pot = Cutout("items#pot", 320), coins = Cutout("items#coins", 130);
    // One screen serves all frames, so the pixels handed out by Frame last only until its next
    // call.
    Canvas roster{kFormat.width, kFormat.height}, shadow{128, 24}, screen{kFormat.width, kFormat.height};
    // `set` points into this list, so it must not grow after the constructor.
    std::vector<Canvas> backdrops;
    const Canvas* set = nullptr;
    int frame = 0;
};

// clang-format off
const std::vector<Prologue::Shot> Prologue::kShots = {
    {0,   &Prologue::Banquet,      sets::BanquetYard,  Season::Autumn},
    {120, &Prologue::RollCall,     sets::KitchenWall,  Season::Autumn},
    {231, &Prologue::WhoseTail,    sets::Doorstep,     Season::Autumn},
    {330, &Prologue::LeakyPot,     sets::Scullery,     Season::Summer},
    {456, &Prologue::BorrowedFire, sets::Fireside,     Season::Summer},
    {579, &Prologue::Downhill,     sets::MountainRoad, Season::Spring, sets::kRoadWidth},
};
// clang-format on

Prologue::Prologue() {
    // All canvases are made before the painting starts, so the list cannot move them while the
    // parallel jobs, each on its own canvas, are at work.
    for (const Shot& shot : kShots)
        backdrops.emplace_back(static_cast<int>(shot.width), kFormat.height, shot.first + 1);
    Parallel(std::ssize(kShots), [&](int i) {
        PaintScene(backdrops[i], backdrops[i].Bounds(), kShots[i].width, kShots[i].season, kShots[i].set);
    });
    Scene sheet(roster, roster.Bounds(), kScreen.width, Season::Spring);
    sets::Roster(sheet);
    shadow.Mist(shadow.Bounds(), 0.4f, kSlate);
}

const uint32_t* Prologue::Frame(int number) {
    // The acts and Put read the frame from here.
    frame = number;
    // Finds the first shot that starts later and steps back by one: frame 230 finds 231 and so
    // plays the shot from 120.
    const auto shot = std::ranges::upper_bound(kShots, frame, {}, &Shot::first) - 1;
    set = &backdrops[shot - kShots.begin()];
    {
        // Keeps the act's camera away from the paper below and from the next frame.
        const Canvas::Scope camera(screen);
        (this->*shot->act)();
    }
    // The film fades in from paper over the first 10 frames and back to paper over the last 22,
    // from frame 746.
    const float paper = Ease(10, 0, frame) + Ease(kFormat.frames - 22, kFormat.frames, frame);
    if (paper > 0) screen.Fill(kPaper, paper);
    return screen.Pixels().data();
}

void Prologue::Put(const Rig& puppet, const Mark& mark) {
    const float width = std::abs(mark.width), scale = width / puppet.size.x;
    // Drawn before the puppet's own transform, so it stays flat on the ground. From a lift of 100
    // on there is none.
    if (mark.lift < 100)
        screen.Paste(shadow, {mark.feet.x - width * 0.45f, mark.feet.y - width * 0.1f, width * 0.9f, width * 0.16f});

    const Canvas::Scope scope(screen);
    // Read from the last step up: the middle of the puppet's bottom edge goes to the origin, is
    // scaled and mirrored, tilted there, and then carried to its place.
    screen.Translate(mark.feet.x, mark.feet.y - mark.lift);
    screen.Rotate(mark.tilt);
    screen.Scale(std::copysign(scale, mark.width), scale);
    screen.Translate(-puppet.size.x / 2, -puppet.size.y);
    // A mark with a cue must name one of the puppet's clips, because the clip's duration is read
    // below.
    const auto clip = std::ranges::find(puppet.clips, mark.clip, &Rig::Clip::name);
    const float time = Seconds(frame - mark.cue);
    // Cue 0 plays the clip on the film's own clock throughout. Otherwise it plays once: "breath"
    // with cue 50 lasts 0.85 s, so it covers frames 50 to 70.
    const bool cued = mark.cue == 0 || (time >= 0 && time < clip->duration);
    puppet.Pose(screen, cued ? mark.clip : "idle", cued ? time : Seconds(frame));
}

// The camera draws in on four tired helpers.
void Prologue::Banquet() {
    const float zoom = 1 + 0.1f * Ease(0, 119, frame), nod = std::sin(frame * 0.09f);
    // Zooms about the point {360, 1000}, which stays where it is.
    screen.Apply(Transform::Shift({360, 1000}) * Transform::Zoom(zoom, zoom) * Transform::Shift({-360, -1000}));
    ShowSet();
    Put(bluewing, {{470, 990}, -140, 150 + 8 * nod});
    Put(gu, {.feet = {135, 1030}, .width = 170, .tilt = 4 + 3 * nod});
    Put(dumpling, {.feet = {560, 1050}, .width = -200, .tilt = -3 * nod});
    Put(scullionAli, {.feet = {350, 1070}, .width = 255, .clip = "breath", .cue = 50});
}

// The roster slams down, and the one chestnut falls out of it, past the places where the game expects it.
void Prologue::RollCall() {
    constexpr Point kFall[] = {{636, 379}, {600, 429}, {575, 478}, {549, 519}, {528, 564}, {504, 617}};
    // The first six frames from kDropped follow kFall; from there to kLanded the path is computed.
    constexpr int kDropped = 134, kLanded = 145, kSize = 140;
    ShowSet();
    // The helpers jump at frame 122, when the roster has just reached its place.
    const float start = 26 * Hop(frame, 122, 7);
    Put(bluewing, {{270, 900}, 160, 115 + start});
    Put(gu, {{100, 1010}, 185, start});
    Put(dumpling, {{610, 1030}, -215, start});
    Put(scullionAli, {.feet = {300, 1070}, .width = 280, .lift = start, .clip = "bow", .cue = 172});
    screen.Paste(roster, {0, frame == 120 ? -319.f : frame == 121 ? -17.f : 0, kScreen.width, kScreen.height});
    if (frame < kDropped) return;

    const int step = frame - kDropped, last = std::size(kFall) - 1;
    const Point rest = {462, 1050};
    // Runs from 0 at frame 139 to 1 at frame 145: frame 142 gives (8 - 5) / 6 = 0.5.
    const float share = std::min(1.f, static_cast<float>(step - last) / (kLanded - kDropped - last));
    const Point centre = step <= last ? kFall[step]
                                      : Point{Lerp(kFall[last].x, rest.x, share),
                                              Lerp(kFall[last].y, rest.y, share * (0.75f + 0.25f * share))};
    // Height above the resting place, 1050 - 379 = 671 at first, plus two bounces of 70 and 20
    // after the landing. The feet stay on the floor, so the shadow waits there.
    const float lift = rest.y - centre.y + 70 * Hop(frame, kLanded, 10) + 20 * Hop(frame, kLanded + 10, 6);
    Put(chestnut,
        {{centre.x, rest.y + kSize / 2}, kSize, lift, 9 * std::sin(step * 0.5f) * Ease(50, 15, step), "still"});
}

void Prologue::WhoseTail() {
    ShowSet();
    // The greeting covers frames 262 to 290, and the dumpling begins to tilt at 285, before it
    // ends.
    Put(gu, {.feet = {130, 570}, .width = 225, .clip = "greet", .cue = 262});
    Put(dumpling, {.feet = {590, 572}, .width = -245, .tilt = 7 * Ease(285, 295, frame)});
    Put(chestnut, {.feet = {355, 576}, .width = 84, .clip = "still"});
    Put(bluewing, {.feet = {350, 570}, .width = 200, .lift = 170 + 14 * std::sin(frame * 0.2f), .tilt = 10});
}

void Prologue::LeakyPot() {
    ShowSet();
    for (int drop = 0; drop < 3; ++drop) {
        // Each drop takes 20 frames, a third of a fall apart from the next. Squaring the share
        // speeds it up: halfway through, it has fallen 160 * 0.25 = 40.
        const float fall = std::fmod(frame / 20.f + drop / 3.f, 1.f);
        screen.Stroke(Path::Line({{360, 846 + 160 * fall * fall}, {360, 826 + 160 * fall * fall}}),
                      {.colour = kIndigo, .width = 11, .dry = 0, .taper = Taper::Tail});
    }
    // Painted after the drops, so it hides where they start. The shaking dies away by frame 352.
    Put(pot, {{360, 960}, 290, 104, 2 * std::sin(frame * 0.5f) * Ease(352, 330, frame), "still"});
    Put(bluewing, {{150, 900}, 160, 210 + 10 * std::sin(frame * 0.2f)});
    Put(gu, {.feet = {615, 950}, .width = -180, .clip = "greet", .cue = 420});
    Put(scullionAli, {.feet = {170, 1060}, .width = 270, .clip = "hurt", .cue = 398});
    Put(dumpling, {{590, 1100}, -215, 22 * Hop(frame, 356, 8)});
    // The coins slide and hop during the same 16 frames, two frames after the dumpling jumps.
    Put(coins, {{Lerp(540, 400, Ease(358, 374, frame)), 1105}, 110, 90 * Hop(frame, 358, 16), 0, "still"});
}

// The game zooms in on the right of this shot.
void Prologue::BorrowedFire() {
    constexpr int kSpark = 494, kLit = 514;
    constexpr Point kFirebox = {625, 925};
    ShowSet();
    const float walk = Ease(456, 490, frame);
    // Tied to the feet, so the spark and the glow meet the lantern wherever Ali stops.
    const Point feet = {Lerp(250, 345, walk), 1040}, flame = feet + Point{104, -122};
    if (frame >= kLit)
        screen.Glow(flame, (400 + 8 * std::sin(frame * 0.7f)) * Ease(kLit - 2, kLit + 10, frame), kLamplight, 0.8f);
    Put(gu, {{95, 1010}, 165, 30 * Hop(frame, 540, 9)});
    Put(bluewing, {{310, 900}, 150, 170 + 10 * std::sin(frame * 0.2f)});
    const bool cheering = frame >= 544;
    // The clip starts at 506, so the lit puppet takes over at 514, 0.33 s in, when the flame is
    // near its smallest and about to flare.
    Put(frame < kLit ? unlitAli : ali,
        {feet, 300, walk < 1 ? 9 * Hop(frame % 9, 0, 9) : 0, 0, cheering ? "cheer" : "spark", cheering ? 544 : 506});
    if (frame < kSpark || frame >= kLit) return;
    // Flies straight from the firebox to the lantern, raised by an arc of up to 110.
    const Point spark =
        Lerp(kFirebox, flame, Ease(kSpark, kLit, frame)) - Point{0, 110 * Hop(frame, kSpark, kLit - kSpark)};
    screen.Glow(spark, 60, kPersimmon, 0.9f);
    screen.Glow(spark, 28, kWhite, 1);
}

void Prologue::Downhill() {
    // Starts at 0 and ends just short of 1, at 188 / 189 on the last frame.
    const float way = static_cast<float>(frame - 579) / (kFormat.frames - 579);
    // Whole pixels keep the backdrop sharp as it slides.
    screen.Translate(-std::round(way * (sets::kRoadWidth - kScreen.width)), 0);
    ShowSet();
    // `ahead` is the starting place along the road and `beat` sets the walkers out of step. A hop
    // takes 8 frames and the sway 16, so each step leans to the other side.
    const auto walking = [&](float ahead, float width, int beat) {
        const float x = ahead + 560 * way;
        return Mark{
            {x, sets::RoadLevel(x)}, width, 13 * Hop((frame + beat) % 8, 0, 8), 3 * std::sin((frame + beat) * kPi / 8)};
    };
    Put(dumpling, walking(70, 170, 0));
    Mark bearer = walking(250, 185, 3), leader = walking(470, 250, 6);
    Put(gu, bearer);
    // Shares Gu's feet and hop, so it stays overhead. Its lift of at least 160 also spares it a
    // second shadow.
    Put(pot, {bearer.feet, 150, bearer.lift + 160, bearer.tilt - 6, "still"});
    leader.clip = "cheer";
    leader.cue = 600;
    Put(ali, leader);
    Put(bluewing, {leader.feet - Point{50, 0}, 150, 290 + 22 * std::sin(frame * 0.13f)});
}

}  // namespace

void AddPrologue(Catalogue& catalogue) {
    catalogue.Add({"Prologue", "Story/Prologue.ogv", [](const std::filesystem::path& file) {
                       // Built only when the file is made, as this paints all the puppets and
                       // backdrops. It must outlive WriteOgg, which calls back into it for each
                       // frame.
                       Prologue film;
                       WriteOgg(
                           file, kFormat, [&](int frame) { return film.Frame(frame); },
                           PlayPrologueTune(Seconds(kFormat.frames)));
                   }});
}

}  // namespace jichuan::art
