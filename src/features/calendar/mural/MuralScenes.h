// The four season scenes, as the mural's page and the village show them.
#pragma once

#include <string>

#include "ui/Context.h"

namespace jichuan {

inline constexpr int kNoTopic = -1;

std::string SceneName(int scene);
// The frame at the top of every tab, with `topic` being painted over the scene.
void MuralPreview(const Context& context, int scene, int rank, int topic);
// Draws the scene on display as the village's backdrop, below `extra` units of spare height. False when there is none.
bool MuralVillage(const Context& context, float extra);

}  // namespace jichuan
