/*
 * Paints four white textures in code, one colour function per shape, with `Generate` walking the
 * pixels and packing them for upload. The outlines live in the alpha channel, so a tint can supply
 * the colour; only the paper also varies its brightness. Each public function keeps its texture in
 * a local static and returns a reference to it.
 */
#include "ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/Numbers.h"
#include "engine/Color.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace jichuan::Sprites {
namespace {

// Gradient noise, about 0 to 1.
float Perlin(float x, float y) {
    return Clamp01(0.5f + 0.7f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

// `colorAt` gets the column and the row, counted from the bottom.
template <class ColorAt>
TexturePtr Generate(int width, int height, ColorAt colorAt) {
    std::vector<Rgba> pixels;
    pixels.reserve(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(colorAt(x, y).ToBytes());
    }
    return Texture::FromPixels(width, height, std::move(pixels), RowOrder::BottomFirst);
}

TexturePtr Surface(bool grained) {
    // The seed is fixed and one number is drawn per pixel, row by row, so the grain is the same on
    // every run.
    std::minstd_rand random(7);
    return Generate(192, 192, [&](int x, int y) {
        // How far `i` lies inside the 16-texel margin, 0 beyond it: `i` = 4 gives 12. Both insets
        // together round the corners, where `edge` falls to 16 - 22.6 = -6.6.
        const auto inset = [](int i) { return static_cast<float>(std::max(0, 16 - std::min(i, 191 - i))); };
        const float edge = 16 - std::hypot(inset(x), inset(y));
        if (!grained) return kWhite.WithAlpha(edge);

        const float speck = static_cast<float>(random() % 4096) / 4096;
        float brightness = 0.978f + 0.02f * speck + 0.016f * Perlin(x / 6.f, y * 0.25f);
        // Darkens the rim by up to 3.2%; at `edge` = 8 the factor is 1, so it joins the inside
        // without a step.
        if (edge < 8) brightness *= 0.968f + 0.004f * edge;
        // The speck moves the alpha by up to 1 either way, which roughens only the texels near the
        // rim.
        return Color{brightness, brightness, brightness, edge + 2 * speck - 1};
    });
}

TexturePtr GroundShadow() {
    return Generate(128, 32, [](int x, int y) {
        const float u = ((x + 0.5f) / 128 - 0.5f) * 2;
        const float v = ((y + 0.5f) / 32 - 0.5f) * 2;
        const float depth = Clamp01(1 - u * u - v * v + (Perlin(9 * u + 5, 3 * v + 2) - 0.5f) * 0.12f);
        // Squaring thins the outer part: a depth of 0.5 leaves an alpha of 0.25.
        return kWhite.WithAlpha(depth * depth);
    });
}

TexturePtr BrushDab() {
    return Generate(192, 56, [](int column, int row) {
        const float u = (column + 0.5f) / 192;
        const float v = (row + 0.5f) / 56;
        const float bristles = Perlin(11 * u, 23 * v);
        const float swell = Perlin(4 * u, 5 * v);
        const float x = 2 * u - 1 + 0.09f * (v - 0.5f);
        const float y = 2 * v - 1 - 0.086f * (u - 0.5f);
        // The fourth power keeps the stroke full along its length: halfway out, x adds 0.06 where
        // y adds 0.25. The noise then frays the outline, which ends at 0.9 and is solid below
        // about 0.47.
        const float outside = x * x * x * x + y * y + 0.32f * (bristles - 0.5f) + 0.24f * (swell - 0.5f);
        return kWhite.WithAlpha((0.9f + 0.1f * bristles) * SmoothStep(0, 1, 2.3f * (0.9f - outside)));
    });
}

}  // namespace

const TexturePtr& Soft() {
    static const TexturePtr soft = Surface(false);
    return soft;
}

const TexturePtr& Paper() {
    static const TexturePtr paper = Surface(true);
    return paper;
}

const TexturePtr& Shade() {
    static const TexturePtr shade = GroundShadow();
    return shade;
}

const TexturePtr& Dab() {
    static const TexturePtr dab = BrushDab();
    return dab;
}

}  // namespace jichuan::Sprites
