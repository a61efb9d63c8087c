#include "figures/Figures.h"

#include "brush/Drawing.h"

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

}  // namespace

void AddFigures(Catalogue& catalogue) {
    AddCuts(catalogue, "Actors", kActors);
}

}  // namespace jichuan::art
