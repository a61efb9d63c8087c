/*
 * Supplies repeatable randomness: a seeded generator, a hash of bytes, and smooth noise read from
 * a table. The table is filled once, during static initialisation, and only read after that, so
 * noise depends on its coordinates alone, while the generator moves its own state on with every
 * draw. `Fractal` sums several readings of `Noise`, which blends the four samples around a point.
 */
#include "brush/Random.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include <vector>

#include "brush/Geometry.h"

namespace jichuan::art {
namespace {

// Every pixel asks for noise several times, so one period of it is worked out beforehand.
constexpr int kPeriod = 64;
constexpr int kSamplesPerUnit = 8;
// 512. It must stay a power of two, because `Noise` wraps its indices with a bit mask.
constexpr int kSide = kPeriod * kSamplesPerUnit;

const std::vector<float> kNoise = [] {
    std::vector<float> samples;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const float x = 1.f * column / kSamplesPerUnit, y = 1.f * row / kSamplesPerUnit;
            samples.push_back(1.5f * stb_perlin_noise3(x, y, 0.37f, kPeriod, kPeriod, 0));
        }
    }
    return samples;
}();

}  // namespace

// SplitMix64.
uint64_t Random::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Random::Between(float low, float high) {
    // The top 24 bits fit a float exactly, so the share is at least 0 and stays below 1.
    return Lerp(low, high, static_cast<float>(Next() >> 40) / (1 << 24));
}

// FNV-1a.
uint64_t Fingerprint(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

float Noise(float x, float y) {
    x *= kSamplesPerUnit;
    y *= kSamplesPerUnit;
    // The cast rounds towards zero, so a negative takes one off to get its floor: -2.5 becomes -3,
    // which the mask wraps to 509.
    const int column = static_cast<int>(x) - (x < 0), row = static_cast<int>(y) - (y < 0);
    auto at = [](int c, int r) { return kNoise[(r & (kSide - 1)) * kSide + (c & (kSide - 1))]; };
    return Lerp(Lerp(at(column, row), at(column + 1, row), x - column),
                Lerp(at(column, row + 1), at(column + 1, row + 1), x - column), y - row);
}

float Fractal(float x, float y, int octaves) {
    float sum = 0, weight = 0.75f;
    for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
        sum += weight * Noise(x, y);
        // Each octave is also turned, which hides the lattice.
        const float turned = 1.6f * x - 1.2f * y + 17.3f;
        // `x` must still be the old one here, so its successor waits in `turned`. As 1.6 and 1.2
        // make a vector of length 2, the turn also doubles the frequency.
        y = 1.2f * x + 1.6f * y + 5.1f;
        x = turned;
    }
    return sum;
}

}  // namespace jichuan::art
