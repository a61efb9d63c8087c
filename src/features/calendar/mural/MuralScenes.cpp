/*
 * Draws the season scenes in two places, a small framed preview and the wide backdrop of the
 * village. Both go through DrawScene, which puts one half of a two-season picture on screen and
 * then a MuralInk layer over the same frame. A scene number is one more than its season index, and
 * kPlainVillage stands for no season at all. When the picture is missing, the preview shows a
 * notice and the backdrop returns false.
 */
#include "features/calendar/mural/MuralScenes.h"

#include "engine/Engine.h"
#include "paint/MuralInk.h"
#include "rules/Catalogs.h"
#include "wire/MuralBlock.h"

namespace jichuan {
namespace {

// 630 by 210 is 3:1, the same shape as the 2160 by 720 backdrop, so a scene has equal proportions
// in both.
constexpr Rect kPreview{45, 324, 630, 210};
constexpr float kSkyShare = 0.0125f;  // of the picture, stretched over the spare height

// Each picture holds two seasons, the earlier one on top.
TexturePtr MuralAtlas(const Kit& ui, int season) {
    // Seasons 0 and 1 share the first picture, 2 and 3 the second.
    return ui.Paint(season < 2 ? "muralwarm" : "muralcold");
}

// Half a texel is trimmed at both edges, so that the other season never bleeds in.
Rect MuralUV(int season, float height) {
    // v grows upwards, so the top half starts at 0.5. For season 0 in a picture 1000 texels high
    // this gives 0.5005 to 0.9995, for season 1 0.0005 to 0.4995.
    return {0, (season % 2 == 0 ? 0.5f : 0) + 0.5f / height, 1, 0.5f - 1 / height};
}

// False when the picture is missing.
bool DrawScene(const Context& context, std::string_view name, Rect frame, int season, int rank, int topic) {
    Kit& ui = context.ui;
    const TexturePtr atlas = MuralAtlas(ui, season);
    if (!atlas) return false;
    ui.Raw(atlas, frame.x, frame.y, frame.w, frame.h, MuralUV(season, atlas->Height()));
    ui.Layer().Add<MuralInk>(name, frame, context.engine.clock).Set(season, rank, topic, context.session.stillFight);
    return true;
}

}  // namespace

std::string SceneName(int scene) {
    // There is no range check here: a scene other than kPlainVillage must have an entry at scene -
    // 1.
    return scene == kPlainVillage ? "山居原景" : Rules::MuralNames[scene - 1];
}

void MuralPreview(const Context& context, int scene, int rank, int topic) {
    Kit& ui = context.ui;
    const auto [x, y, w, h] = kPreview;
    if (scene == kPlainVillage) {
        ui.Raw(ui.Paint("village"), x, y, w, h);
    } else if (!DrawScene(context, "画意", kPreview, scene - 1, rank, topic)) {
        ui.T("山景暂不可用", x, y, w, h, 28, Gold);
    }
}

bool MuralVillage(const Context& context, float extra) {
    if (!context.session.CanMural()) return false;
    const int scene = context.session.net->muralDisplay;
    const int rank = context.session.net->muralRank;
    // Bad numbers are turned away before scene - 1 picks a picture and a half.
    if (scene <= kPlainVillage || scene > kMuralSeasons || rank < 0 || rank > Rules::MuralMaxRank) return false;

    const int season = scene - 1;
    if (!DrawScene(context, "山色", {0, extra - 21, 2160, 720}, season, rank, kNoTopic)) return false;
    // The scene starts at extra - 21, so above 21 a gap opens over it. A thin strip from the top
    // edge of the same half is stretched to fill it. With extra at 100 the scene starts at 79 and
    // the strip reaches 80, so the one unit of overlap hides the seam.
    if (extra > 21) {
        const TexturePtr atlas = MuralAtlas(context.ui, season);
        const Rect half = MuralUV(season, atlas->Height());
        context.ui.Raw(atlas, 0, 0, 2160, extra - 20, {0, half.y + half.h - kSkyShare, 1, kSkyShare});
    }
    return true;
}

}  // namespace jichuan
