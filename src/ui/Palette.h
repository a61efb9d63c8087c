#pragma once

#include "engine/Color.h"
#include "engine/TextStyle.h"

namespace jichuan {

inline constexpr Color Ink = Color::FromBytes(0x29, 0x3A, 0x34);        // body text, dark strokes
inline constexpr Color Red = Color::FromBytes(0xAB, 0x25, 0x18);        // primary buttons, seals, alerts
inline constexpr Color Green = Color::FromBytes(0x36, 0x55, 0x48);      // secondary buttons, good states
inline constexpr Color Gold = Color::FromBytes(0x67, 0x59, 0x45);       // notes, placeholders, plain buttons
inline constexpr Color Cream = Color::FromBytes(0xFF, 0xF7, 0xE1);      // captions on red
inline constexpr Color Pale = Color::FromBytes(0xED, 0xE2, 0xCE);       // troughs, light panels
inline constexpr Color Yellow = Color::FromBytes(0xF7, 0xD5, 0x8E);     // highlights, lamp light
inline constexpr Color Dark = Color::FromBytes(0x26, 0x34, 0x2F, 238);  // dark overlays
inline constexpr Color Rice = Color::FromBytes(0xF9, 0xF3, 0xE8, 250);  // paper panels
inline constexpr Color Rule = Color::FromBytes(0x6B, 0x6E, 0x5B, 101);  // dividers
inline constexpr Color Teal{0.14291176f, 0.2617412f, 0.23485883f};
inline constexpr Color Ochre{0.36879414f, 0.2670353f, 0.18721177f};
inline constexpr Color MarketGrey{0.30173528f, 0.30585882f, 0.2560353f};  // what cannot be done just now
inline constexpr Color NightMuted{0.29644117f, 0.2970353f, 0.24897647f};

inline constexpr Align Left = Align::MiddleLeft;
inline constexpr Align Mid = Align::MiddleCenter;
inline constexpr Align Right = Align::MiddleRight;

// The colour 0xRRGGBB, pulled towards the tones of paper and ink.
Color C(int hex, float alpha = 1);

}  // namespace jichuan
