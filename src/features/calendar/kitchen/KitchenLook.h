// What the kitchen's pages have in common.
#pragma once

#include <algorithm>

#include "base/Numbers.h"
#include "ui/Kit.h"

namespace jichuan {

// Cards, and the card that is worth a second look.
inline constexpr Color kHearthWarm = Color::FromBytes(0xF3, 0xE7, 0xCD);
inline constexpr Color kHearthGlow = Color::FromBytes(0xF1, 0xD9, 0xAE);

// The kit's gauge has a pale track, which on a dark panel looks full when it is empty.
inline void GaugeOnDark(Kit& ui, Rect track, float ratio) {
    ui.Box(track.x, track.y, track.w, track.h, Cream.WithAlpha(0.16f), track.h / 2);
    const float fill = track.w * Clamp01(ratio);
    if (fill > 0) ui.Box(track.x, track.y, std::max(fill, track.h), track.h, Yellow, track.h / 2);
}

template <class Gifts>
bool AnyReady(const Gifts& gifts) {
    return std::any_of(gifts.begin(), gifts.end(), [](const auto& gift) { return gift.ready; });
}

}  // namespace jichuan
