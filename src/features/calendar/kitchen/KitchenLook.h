// What the kitchen's pages have in common.
#pragma once

#include <algorithm>

#include "engine/Color.h"

namespace jichuan {

// Cards, and the card that is worth a second look.
inline constexpr Color kHearthWarm = Color::FromBytes(0xF3, 0xE7, 0xCD);
inline constexpr Color kHearthGlow = Color::FromBytes(0xF1, 0xD9, 0xAE);

template <class Gifts>
bool AnyReady(const Gifts& gifts) {
    return std::any_of(gifts.begin(), gifts.end(), [](const auto& gift) { return gift.ready; });
}

}  // namespace jichuan
