/*
 * Colours are held as three floats from 0 to 1, and the hex reader is constexpr, so the pigments
 * below are worked out at compile time.
 */
#pragma once

#include <cstdint>

namespace jichuan::art {

struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
};

// Bits above the lowest 24 are masked off, so a pixel with alpha can be passed as it is. For
// 0x48684f red is 72 / 255, about 0.28.
constexpr Colour Hex(uint32_t rgb) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f};
}

// `share` is not clamped: 0 gives `from`, 1 gives `to`, and anything beyond extrapolates.
constexpr Colour Mix(Colour from, Colour to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share};
}

inline constexpr Colour kPaper = Hex(0xf7efdd);
inline constexpr Colour kWhite = Hex(0xfffbf0);
inline constexpr Colour kInk = Hex(0x2e2924);
inline constexpr Colour kPaleInk = Hex(0x77766d);
inline constexpr Colour kMoss = Hex(0x7f9a5c);
inline constexpr Colour kPine = Hex(0x48684f);
inline constexpr Colour kJade = Hex(0x7fb5a0);
inline constexpr Colour kIndigo = Hex(0x587a92);
inline constexpr Colour kOchre = Hex(0xc9975a);
inline constexpr Colour kUmber = Hex(0x8a5a38);
inline constexpr Colour kGamboge = Hex(0xefc25a);
inline constexpr Colour kVermilion = Hex(0xc8503a);
inline constexpr Colour kPeach = Hex(0xeba39a);
inline constexpr Colour kLamplight = Hex(0xffd27a);

}  // namespace jichuan::art
