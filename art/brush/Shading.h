#pragma once

// What the canvas's own source files share.

#include <algorithm>

#include "brush/Canvas.h"
#include "brush/Mask.h"

namespace jichuan::art {

struct Touch {
    Colour colour;
    float alpha = 0;
};

// The roughness of the sheet at a pixel: pigment settles where it is high, a dry brush skips where it is low.
inline float Tooth(int x, int y) {
    return 0.6f * Noise(0.37f * x + 0.21f * y, 0.37f * y - 0.21f * x) +
           0.5f * Noise(0.13f * x - 0.09f * y, 0.13f * y + 0.09f * x);
}

// The contour's points again, evenly about `spacing` apart. A closed contour ends on its first point.
std::vector<Point> Resample(const Contour& contour, float spacing);

template <typename Shader>
void Canvas::Shade(Rect area, Shader shader) {
    area = Overlap(area, state.window);
    const int left = area.x, right = area.Right(), bottom = area.Bottom();
    for (int y = area.y; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const float allowed = state.clip ? state.clip->At(x, y) : 1;
            if (allowed <= 0) continue;
            const Touch touch = shader(x, y);
            const float alpha = std::min(touch.alpha, 1.f) * allowed * state.opacity;
            if (alpha < 0.002f) continue;

            uint32_t& pixel = pixels[y * width + x];
            auto channel = [&](int shift, float value) {
                const float blended = Lerp(pixel >> shift & 255, 255 * std::clamp(value, 0.f, 1.f), alpha);
                return static_cast<uint32_t>(blended + 0.5f) << shift;
            };
            pixel =
                channel(24, 1) | channel(16, touch.colour.r) | channel(8, touch.colour.g) | channel(0, touch.colour.b);
        }
    }
}

}  // namespace jichuan::art
