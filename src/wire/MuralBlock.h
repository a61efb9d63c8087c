// What a mural view allows. The page's buttons and the station's verdict both come from here.
#pragma once

#include <string>
#include <string_view>

#include "rules/Hero.h"
#include "wire/WeeklyViews.h"

namespace jichuan {

inline constexpr int kMuralSeasons = 4;
inline constexpr int kMuralTopics = 3;
// Scene 0 is the plain village, and scene s + 1 that of season s.
inline constexpr int kPlainVillage = 0;

bool OwnsScene(const MuralView& view, int season);
// The rank of a scene; the plain village has none.
int SceneRank(const MuralView& view, int scene);
int PaintedDays(const MuralView& view);

// Why the write cannot be made, or empty. "paint" takes a topic, "gild" a season, and "display" a scene to replace the
// one that is `shown`. `wicks` are the lantern credits of the player state that came with the view, which is what the
// station will spend; stage, level, coins and ore are read from `h`.
std::string MuralBlock(const Hero& h, int wicks, const MuralView& view, int shown, std::string_view action, int arg);

}  // namespace jichuan
