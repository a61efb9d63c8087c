/*
 * Registers the game's figures, item sheets, button and animated puppets in a catalogue. Every
 * entry pairs a key with a function that does the work: pictures get one that paints on a canvas,
 * puppets one that saves a rig to a folder. Sheets of cuts place several drawings in fixed
 * rectangles, while the plain pictures stretch one drawing over the whole canvas. Only the button
 * is painted here, stroke by stroke.
 */
#include "figures/Figures.h"

#include "brush/Drawing.h"
#include "figures/Puppets.h"

namespace jichuan::art {
namespace {

// One drawing and the rectangle it fills on its sheet, as left, top, width and height in pixels.
struct Cut {
    const char* drawing;
    Rect area;
};

// The game cuts its figures from the sheets at exactly these pixels.
constexpr int kCutSheetSide = 1254;

// clang-format off
const std::vector<Cut> kActors = {
    {"ali",      {28, 43, 425, 353}},
    {"gu",       {485, 88, 289, 296}},
    {"bluewing", {874, 90, 353, 255}},
    {"dumpling", {24, 452, 394, 347}},
    {"moss",     {452, 447, 359, 352}},
    {"jar",      {861, 456, 360, 343}},
    {"cloud",    {45, 831, 365, 365}},
    {"root",     {443, 821, 363, 379}},
    {"moth",     {850, 829, 377, 365}},
};

// The same sheet side applies here as to the actors, so each rectangle must stay within 1254: the
// cook's ends at 632 + 605 = 1237.
const std::vector<Cut> kOutfits = {
    {"outfits#wanderer",  {41, 47, 585, 540}},
    {"outfits#cook",      {632, 72, 605, 515}},
    {"outfits#harvest",   {38, 651, 587, 541}},
    {"outfits#snowNight", {641, 657, 594, 535}},
};
// clang-format on

void PaintCut(Canvas& canvas, const Drawing& drawing, Rect area) {
    const Canvas::Scope scope(canvas);
    canvas.Enter(area);
    // The target starts at 0, 0 because `Enter` has already moved the canvas to the cut.
    drawing.Fit(canvas, {0, 0, area.width, area.height});
}

void AddCuts(Catalogue& catalogue, const char* key, const std::vector<Cut>& cuts) {
    // The callback holds its own copy of the list, and opens the drawings as it paints them.
    catalogue.AddPicture(key, kCutSheetSide, kCutSheetSide, [cuts](Canvas& canvas) {
        for (const Cut& cut : cuts) PaintCut(canvas, Drawing(cut.drawing), cut.area);
    });
}

// A picture that is the whole of the drawing with the same name.
void AddDrawing(Catalogue& catalogue, const char* key, int width, int height) {
    // Only the pointer is captured, so `key` must outlive the callback; the callers pass string
    // literals.
    catalogue.AddPicture(key, width, height, [key](Canvas& canvas) { Drawing(key).Fit(canvas, canvas.Bounds()); });
}

void AddPuppet(Catalogue& catalogue, const std::string& name, Rig (*puppet)(float resolution)) {
    // The rig is built inside the callback, at a resolution of 1.25, and saved straight away.
    catalogue.Add(
        {name, "Stage/" + name, [puppet](const std::filesystem::path& folder) { puppet(1.25f).Save(folder); }});
}

// A loaded brush dragged out to both sides: solid under the caption, breaking into streaks at the ends.
void PaintButton(Canvas& canvas) {
    constexpr Colour kSeal = Hex(0xb94833);
    constexpr int kPasses = 7;
    for (int pass = 0; pass < kPasses; ++pass) {
        // `across` runs from -1 to 1, so the rows lie 28 pixels apart from y = 172 to 340. At a
        // width of 76 they overlap well.
        const float across = 2.f * pass / (kPasses - 1) - 1, y = 256 + 84 * across;
        for (float side : {-1.f, 1.f}) {
            // The middle row reaches furthest, 478 before the random part. The skew shortens the
            // right end towards the bottom and the left end towards the top: 428 on the right of
            // the last row, 468 on its left.
            const float reach = 478 - 30 * across * across - 20 * side * across + canvas.random.Around(10);
            // Both halves start at the centre and run outwards, because a stroke dries along its
            // length and the streaks belong at the outer ends.
            canvas.Stroke(Path::Curve({{512, y}, {512 + side * 260, y - side * 3}, {512 + side * reach, y - side * 9}}),
                          {.colour = kSeal, .width = 76, .dry = 0.62f, .taper = Taper::Both, .wobble = 0.5f});
        }
    }
    // Laid after the strokes and with body, so that it covers their streaks and the seam at x =
    // 512 under the caption.
    canvas.Wash(
        Path::Parse(
            "M116 152C260 138 760 134 930 142C972 190 950 310 900 360C700 374 280 378 92 370C50 320 66 200 116 152Z"),
        {.colour = kSeal, .opacity = 1, .rim = 0, .mottle = 0.3f, .stray = 3, .soft = 5, .body = true});
}

}  // namespace

void AddFigures(Catalogue& catalogue) {
    AddCuts(catalogue, "Actors", kActors);
    AddCuts(catalogue, "outfits", kOutfits);
    // Each name is both the picture's key and the drawing to open, so the two must match.
    for (const char* path : {"wind", "stone", "fire", "water", "wood"}) AddDrawing(catalogue, path, 716, 716);
    AddDrawing(catalogue, "items", 1280, 1280);
    AddDrawing(catalogue, "tools", 720, 720);
    AddDrawing(catalogue, "festival", 840, 840);
    AddDrawing(catalogue, "glyph", 744, 240);
    AddDrawing(catalogue, "keepers", 1024, 1024);
    AddDrawing(catalogue, "lamps", 512, 512);
    AddDrawing(catalogue, "seals", 512, 512);
    AddDrawing(catalogue, "lanterns", 1280, 960);
    catalogue.AddPicture("button", 1024, 512, PaintButton);
    AddPuppet(catalogue, "Ali", AliPuppet);
    AddPuppet(catalogue, "Gu", GuPuppet);
    AddPuppet(catalogue, "Bluewing", BluewingPuppet);
    AddPuppet(catalogue, "Moss", MossPuppet);
    // Figures and keepers that the game animates in their own places only, where it finds these rigs.
    AddPuppet(catalogue, "Actor3", DumplingPuppet);
    // The rig's name, not the puppet's, decides the path: this one goes to "Stage/Keeper0".
    AddPuppet(catalogue, "Keeper0", EgretPuppet);
    AddPuppet(catalogue, "Keeper1", FrogPuppet);
    AddPuppet(catalogue, "Keeper2", MousePuppet);
    AddPuppet(catalogue, "Keeper3", SheepPuppet);
}

}  // namespace jichuan::art
