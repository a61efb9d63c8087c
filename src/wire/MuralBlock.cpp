/*
 * Gives the reason why a mural action is refused, or an empty string when it may go ahead.
 * MuralBlock makes the shared checks and then hands over to a helper for the action. The first
 * failed check supplies the reason, so their order decides what the player reads.
 */
#include "wire/MuralBlock.h"

#include <bit>

#include "base/Table.h"
#include "rules/Catalogs.h"
#include "rules/Tables.h"

namespace jichuan {
namespace {

const char* DisplayBlock(const MuralView& view, int shown, int scene) {
    if (scene < 0 || scene > kMuralSeasons || (scene != kPlainVillage && !OwnsScene(view, scene - 1)))
        return "尚未解锁";
    return scene == shown ? "山居正在展示" : "";
}

const char* PaintBlock(const MuralView& view, int topic) {
    if (view.choice != 0) return "今日已落笔";
    return topic >= 0 && topic < kMuralTopics ? "" : "请先选一个题材";
}

const char* GildBlock(const Hero& h, int wicks, const MuralView& view) {
    if (At(view.ranks, view.season) >= Rules::MuralMaxRank) return "这幅山景已满阶";
    if (view.gilded) return "本周已添彩";
    if (h.stage != Rules::MaxStage || h.level != Rules::MaxLevel) return "通过 24 关并达到 24 重可添彩";
    if (!OwnsScene(view, view.season) || PaintedDays(view) < Rules::MuralDays) return "本周先落笔 3 日，再来添彩";
    const bool stocked = wicks >= Rules::MuralWicks && h.coins >= Rules::MuralCoins && h.ore >= Rules::MuralOre;
    return stocked ? "" : "材料尚未备齐";
}

}  // namespace

bool OwnsScene(const MuralView& view, int season) {
    // The range test comes first because it keeps the shift valid. With `owned` 5, binary 101,
    // seasons 0 and 2 are owned and season 1 is not.
    return season >= 0 && season < kMuralSeasons && (view.owned >> season & 1) != 0;
}

int SceneRank(const MuralView& view, int scene) {
    // Widened before the subtraction, so the lowest int cannot overflow. Scene 3 reads index 2,
    // and scene 0 asks for index -1.
    return At(view.ranks, int64_t{scene} - 1);
}

int PaintedDays(const MuralView& view) {
    return std::popcount(static_cast<unsigned>(view.mask));
}

std::string MuralBlock(const Hero& h, int wicks, const MuralView& view, int shown, std::string_view action, int arg) {
    if (h.stage <= 0) return "通过主线首关即可参与";
    if (h.fighting) return "请先结束比试";
    // Stands before the pause test, so a scene can still be changed during a pause.
    if (action == "display") return DisplayBlock(view, shown, arg);
    if (view.paused) return "本服合绘暂歇，已解锁的景仍可换上";
    if (action == "paint") return PaintBlock(view, arg);
    // An unknown action ends here too. Past this line `arg` equals view.season, so GildBlock needs
    // no season argument.
    if (action != "gild" || arg != view.season) return "只可为本周山景添彩";
    return GildBlock(h, wicks, view);
}

}  // namespace jichuan
