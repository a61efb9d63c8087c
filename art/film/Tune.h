#pragma once

#include <vector>

namespace jichuan::art {

inline constexpr int kSampleRate = 32000;

// The prologue's music as mono samples: a zither, a bamboo flute and a wood block on the five-note scale.
std::vector<float> PlayPrologueTune(float seconds);

}  // namespace jichuan::art
