#include "film/Tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace jichuan::art {
namespace {

using Samples = std::vector<float>;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kBeat = 0.625f;  // eight beats to a five-second shot

// A step counts along the five-note scale from D4: 5 is the octave, -5 the octave below.
struct Note {
    float beat;
    int step;
    float beats = 1;
};

// clang-format off
constexpr Note kZither[] = {
    // The banquet is over.
    {0.5f, 3}, {1, 4}, {1.5f, 5}, {3, 4}, {3.5f, 3}, {4, 2}, {5.5f, 1}, {6, 2}, {6.5f, 0},
    // The roster is read, the chestnut drops.
    {8, 5}, {8.9f, 7}, {9.05f, 6}, {9.2f, 5}, {9.35f, 3}, {9.7f, 0}, {11, 2}, {12, 3}, {13, 2}, {14, 1},
    // Whose tail are we?
    {16, -1}, {17, 0}, {17.5f, 1}, {18, 2}, {19.5f, 1}, {20, -1}, {21, 1},
    // The leaky pot.
    {22, 0}, {23, 2}, {23.5f, 3}, {24, 4}, {25, 3}, {26, 2}, {26.5f, 3}, {27, 1}, {28, 2}, {29, 0}, {30, -1},
    // The flame catches: a sweep up the strings.
    {33, 0}, {33.15f, 1}, {33.3f, 2}, {33.45f, 3}, {33.6f, 4}, {33.75f, 5}, {33.9f, 6}, {34.05f, 7}, {34.2f, 8},
    {48, 0}, {48.15f, 3}, {48.3f, 5}, {48.45f, 7},
};
constexpr Note kFlute[] = {
    {4, 7, 2}, {6, 5, 2},
    {16, 4, 3}, {19, 6, 2.5f},
    {35, 5, 1}, {36, 7, 1}, {37, 8, 1.5f},
    {38.5f, 8, 1}, {39.5f, 9, 0.5f}, {40, 10, 1}, {41, 9, 0.5f}, {41.5f, 8, 0.5f}, {42, 7, 1}, {43, 8, 1},
    {44, 6, 1}, {45, 7, 0.5f}, {45.5f, 6, 0.5f}, {46, 4, 1}, {47, 6, 1}, {48, 5, 2.6f},
};
// The root under each bar of four beats.
constexpr int kRoots[] = {-5, -7, -5, -6, -6, -7, -5, -6, -7, -5, -6, -7};
// clang-format on

float Pitch(int step) {
    constexpr std::array kSemitones = {0, 2, 4, 7, 9};
    const int octave = static_cast<int>(std::floor(step / 5.0f));
    return 293.66f * std::exp2(octave + kSemitones[step - octave * 5] / 12.0f);
}

// Adds `seconds` of a voice, given as loudness against time since the note began.
template <class Voice>
void Sound(Samples& out, float beat, float seconds, Voice voice) {
    const auto first = static_cast<size_t>(beat * kBeat * kSampleRate);
    const size_t last = std::min(out.size(), first + static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = first; i < last; ++i) out[i] += voice(static_cast<float>(i - first) / kSampleRate);
}

// A string plucked near its end: the upper partials are strong and die first.
void Pluck(Samples& out, float beat, int step, float loudness) {
    const float pitch = Pitch(step);
    Sound(out, beat, 3, [=](float t) {
        float sum = 0;
        for (int n = 1; n <= 8; ++n)
            sum += std::sin(n * 0.55f) / n * std::exp(-t * (1.3f + 0.9f * n)) * std::sin(kTurn * pitch * n * t);
        return loudness * sum * std::min(1.0f, t * 400);
    });
}

void Blow(Samples& out, const Note& note, std::minstd_rand& air) {
    const float pitch = Pitch(note.step), length = note.beats * kBeat;
    float breath = 0;
    Sound(out, note.beat, length + 0.1f, [&](float t) {
        breath += 0.25f * (static_cast<float>(air() % 2001) / 1000 - 1 - breath);
        const float phase = kTurn * pitch * t + std::min(t * 1.5f, 0.9f) * std::sin(kTurn * 5.2f * t);
        const float swell = std::min({1.0f, t / 0.07f, (length + 0.1f - t) / 0.18f});
        return 0.12f * swell *
               (std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase) + 0.14f * breath);
    });
}

void Knock(Samples& out, float beat, float pitch) {
    Sound(out, beat, 0.15f, [=](float t) {
        return 0.13f * std::exp(-t * 48) * (std::sin(kTurn * pitch * t) + 0.4f * std::sin(kTurn * pitch * 2.3f * t));
    });
}

// A few soft repeats stand in for the valley.
void Echo(Samples& out) {
    for (const size_t delay : {1931u, 3371u, 5843u, 9127u})
        for (size_t i = delay; i < out.size(); ++i) out[i] += 0.15f * out[i - delay];
}

}  // namespace

std::vector<float> PlayPrologueTune(float seconds) {
    Samples out(static_cast<size_t>(seconds * kSampleRate));
    std::minstd_rand air(7);
    for (const Note& note : kZither) Pluck(out, note.beat, note.step, 0.3f);
    for (const Note& note : kFlute) Blow(out, note, air);
    float bar = 0;
    for (const int root : kRoots) {
        Pluck(out, bar, root, 0.24f);
        Pluck(out, bar + 2, root + 3, 0.14f);
        bar += 4;
    }
    Knock(out, 9.7f, 620);
    for (int step = 38; step < 48; ++step) Knock(out, static_cast<float>(step), step % 2 ? 980 : 780);
    Echo(out);

    // The film follows the title page, so its music is as loud on the whole as the game's own tune there.
    constexpr double kLevel = 0.0178;  // root mean square, -35 dB of full scale
    double power = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] *= std::min(1.0f, static_cast<float>(out.size() - i) / kSampleRate);
        power += static_cast<double>(out[i]) * out[i];
    }
    if (power <= 0) return out;
    const auto gain = static_cast<float>(kLevel / std::sqrt(power / static_cast<double>(out.size())));
    for (float& sample : out) sample *= gain;
    return out;
}

}  // namespace jichuan::art
