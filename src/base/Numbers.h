#pragma once

#include <cmath>
#include <limits>

namespace jichuan {

inline constexpr float kPi = 3.14159265358979f;

// Converts a whole number without undefined behaviour: what does not fit saturates, and NaN is 0.
inline int SaturateToInt(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (whole >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return SaturateToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return SaturateToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return SaturateToInt(std::ceil(value));
}

// NaN is 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// `share` is clamped to 0..1.
constexpr float Lerp(float from, float to, float share) {
    return from + (to - from) * Clamp01(share);
}

// Like Lerp, but eased at both ends.
constexpr float SmoothStep(float from, float to, float share) {
    const float t = Clamp01(share);
    return from + (to - from) * (t * t * (3 - 2 * t));
}

// Wraps into 0..length, also from below zero.
inline float Repeat(float value, float length) {
    return std::fmin(std::fmax(value - std::floor(value / length) * length, 0.0f), length);
}

}  // namespace jichuan
