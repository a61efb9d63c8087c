#include "brush/Print.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <unordered_map>

namespace jichuan::art {
namespace {

constexpr size_t kMostInks = 256;
constexpr int kAlpha = 3;
constexpr float kCarried = 0.9f;  // of a dot's error; all of it would pile up where no ink can pay it off

using Channels = std::array<float, 4>;  // blue, green, red and alpha, up to 255

Channels Unpacked(uint32_t pixel) {
    Channels channels;
    for (int c = 0; c < 4; ++c) channels[c] = pixel >> 8 * c & 255;
    return channels;
}

uint32_t Packed(const Channels& channels) {
    uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) pixel |= static_cast<uint32_t>(std::clamp(channels[c], 0.f, 255.f) + 0.5f) << 8 * c;
    return pixel;
}

// Rounded to six bits a channel, so that there are few enough colours to go through.
uint32_t Coarse(uint32_t pixel) {
    return (pixel & 0xfcfcfcfc) | (pixel >> 6 & 0x03030303);
}

bool Clear(uint32_t pixel) {
    return Coarse(pixel) >> 24 == 0;
}

bool Opaque(uint32_t pixel) {
    return Coarse(pixel) >> 24 == 255;
}

struct Shade {
    Channels colour;
    float weight;
};

// Shades that will share one ink.
struct Family {
    std::span<Shade> shades;
    Channels mean{};
    Channels spread{};

    explicit Family(std::span<Shade> shades) : shades(shades) {
        for (int c = 0; c < 4; ++c) {
            double weight = 0, sum = 0, squares = 0;
            for (const Shade& shade : shades) {
                const double value = shade.colour[c];
                weight += shade.weight;
                sum += shade.weight * value;
                squares += shade.weight * value * value;
            }
            mean[c] = sum / weight;
            spread[c] = squares - sum * sum / weight;
        }
    }

    float Widest() const { return std::ranges::max(spread); }
};

// An opaque colour weighs by the root of its area, so that one small lantern is not outvoted by the sky. A translucent
// one weighs in full, or a faint glow would share its inks with the fringes of the outlines, and turn grey.
std::vector<Shade> ShadesOf(const std::vector<uint32_t>& pixels) {
    std::unordered_map<uint32_t, int> areas;
    for (const uint32_t pixel : pixels)
        if (!Clear(pixel)) ++areas[Coarse(pixel)];
    std::vector<Shade> shades;
    for (const auto& [colour, area] : std::map(areas.begin(), areas.end()))
        shades.push_back({Unpacked(colour), Opaque(colour) ? std::sqrt(1.f * area) : area});
    return shades;
}

// Starts with the translucent and the opaque shades, and keeps dividing the least united family.
std::vector<uint32_t> ChooseInks(std::vector<Shade> shades) {
    std::vector<Family> families;
    const auto divide = [&](std::span<Shade> all, int channel, float at) {
        const auto below = [=](const Shade& s) { return s.colour[channel] < at; };
        const size_t lower = std::stable_partition(all.begin(), all.end(), below) - all.begin();
        for (const auto part : {all.first(lower), all.subspan(lower)})
            if (!part.empty()) families.emplace_back(part);
    };
    divide(shades, kAlpha, 255);
    while (families.size() + 1 < std::min(kMostInks, shades.size() + 1)) {
        const auto widest = std::ranges::max_element(families, {}, &Family::Widest);
        const Family family = *widest;
        families.erase(widest);
        const int channel = std::ranges::max_element(family.spread) - family.spread.begin();
        divide(family.shades, channel, family.mean[channel]);
    }
    std::vector<uint32_t> inks = {0};
    for (const Family& family : families) inks.push_back(Packed(family.mean));
    return inks;
}

uint8_t NearestInk(const std::vector<uint32_t>& inks, uint32_t pixel) {
    const Channels wanted = Unpacked(pixel);
    const auto distance = [&](uint32_t ink) {
        const Channels offered = Unpacked(ink);
        float sum = Opaque(pixel) && !Opaque(ink) ? 1e6f : 0;
        for (int c = 0; c < 4; ++c) sum += (offered[c] - wanted[c]) * (offered[c] - wanted[c]);
        return sum;
    };
    return std::ranges::min_element(inks, {}, distance) - inks.begin();
}

}  // namespace

// Floyd and Steinberg's stipple: what a dot gets wrong is passed on to the dots that follow it.
Print Print::Of(const std::vector<uint32_t>& pixels, int width) {
    Print print{ChooseInks(ShadesOf(pixels)), std::vector<uint8_t>(pixels.size())};
    std::unordered_map<uint32_t, uint8_t> nearest;
    std::vector<Channels> owed(pixels.size() + width + 1);
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (Clear(pixels[i])) continue;
        Channels wanted = Unpacked(pixels[i]);
        for (int c = 0; c < 4; ++c) wanted[c] += owed[i][c];
        if (Opaque(pixels[i])) wanted[kAlpha] = 255;
        const auto [known, isNew] = nearest.try_emplace(Coarse(Packed(wanted)));
        if (isNew) known->second = NearestInk(print.inks, known->first);
        print.dots[i] = known->second;

        const Channels laid = Unpacked(print.inks[known->second]);
        for (const auto& [ahead, sixteenths] : {std::pair{1, 7}, {width - 1, 3}, {width, 5}, {width + 1, 1}})
            for (int c = 0; c < 4; ++c) owed[i + ahead][c] += (wanted[c] - laid[c]) * kCarried * sixteenths / 16;
    }
    return print;
}

}  // namespace jichuan::art
