#include "figures/Figures.h"

#include "brush/Drawing.h"
#include "figures/Puppets.h"

namespace jichuan::art {
namespace {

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
    drawing.Fit(canvas, {0, 0, area.width, area.height});
}

void AddCuts(Catalogue& catalogue, const char* key, const std::vector<Cut>& cuts) {
    catalogue.AddPicture(key, kCutSheetSide, kCutSheetSide, [cuts](Canvas& canvas) {
        for (const Cut& cut : cuts) PaintCut(canvas, Drawing(cut.drawing), cut.area);
    });
}

// A picture that is the whole of the drawing with the same name.
void AddDrawing(Catalogue& catalogue, const char* key, int width, int height) {
    catalogue.AddPicture(key, width, height, [key](Canvas& canvas) { Drawing(key).Fit(canvas, canvas.Bounds()); });
}

void AddPuppet(Catalogue& catalogue, const std::string& name, Rig (*puppet)(float resolution)) {
    catalogue.Add(
        {name, "Stage/" + name, [puppet](const std::filesystem::path& folder) { puppet(1.25f).Save(folder); }});
}

// A loaded brush dragged to and fro: solid under the caption, breaking into streaks at the ends.
void PaintButton(Canvas& canvas) {
    constexpr Colour kSeal = Hex(0xbb4631);
    canvas.Wash(
        Path::Parse(
            "M62 156C240 138 760 146 958 150C984 210 976 300 950 358C700 372 280 368 70 362C40 300 40 210 62 156Z"),
        {.colour = kSeal, .opacity = 1, .rim = 0.35f, .mottle = 0.4f, .stray = 4, .body = true});
    for (int row = 0; row < 7; ++row) {
        const float y = 158 + 32.5f * row, inset = 3.5f * (row - 3) * (row - 3);
        for (float side : {-1.f, 1.f}) {
            const float reach = 486 - inset + canvas.random.Around(12);
            canvas.Stroke(
                Path::Curve({{512 - side * 120, y + 2}, {512 + side * 220, y - 2}, {512 + side * reach, y + side * 2}}),
                {.colour = kSeal, .width = 42, .opacity = 0.8f, .dry = 0.55f, .taper = Taper::None, .wobble = 0.3f});
        }
    }
}

}  // namespace

void AddFigures(Catalogue& catalogue) {
    AddCuts(catalogue, "Actors", kActors);
    AddCuts(catalogue, "outfits", kOutfits);
    for (const char* path : {"wind", "stone", "fire", "water", "wood"}) AddDrawing(catalogue, path, 896, 896);
    AddDrawing(catalogue, "items", 1536, 1536);
    AddDrawing(catalogue, "tools", 960, 960);
    AddDrawing(catalogue, "festival", 960, 960);
    AddDrawing(catalogue, "glyph", 1240, 400);
    AddDrawing(catalogue, "keepers", 1024, 1024);
    AddDrawing(catalogue, "lamps", 768, 768);
    AddDrawing(catalogue, "seals", 512, 512);
    AddDrawing(catalogue, "lanterns", 1536, 1152);
    catalogue.AddPicture("button", 1024, 512, PaintButton);
    AddPuppet(catalogue, "Ali", AliPuppet);
    AddPuppet(catalogue, "Gu", GuPuppet);
    AddPuppet(catalogue, "Bluewing", BluewingPuppet);
    AddPuppet(catalogue, "Moss", MossPuppet);
}

}  // namespace jichuan::art
