/*
 * Computes plucked notes as sample buffers, keeps each one after its first use and hands them to
 * the engine's mixer. `Tone` plays a note at once, while `Music` is meant to be called again and
 * again and lets the clock decide when the next step of the tune is due. Both stay silent while
 * the switch, read from the settings at construction, is off.
 */
#include "ui/Sound.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Numbers.h"
#include "engine/Engine.h"

namespace jichuan {
namespace {

constexpr std::array<float, Sound::kNotes> kPitches{784,     196,     294, 330, 392,    523.25f,
                                                    587.33f, 659.25f, 784, 880, 1046.5f};
// A step without a note. It must be caught before `Clip`, where -1 is no valid index.
constexpr int kRest = -1;
// clang-format off
constexpr std::array tune{
    4, 6, 7, 6, 5, kRest, 3, 4,       2, kRest, 3, 4, 6, kRest, 4, kRest,
    4, 6, 8, 9, 8, kRest, 6, 5,       6, 4, 3, kRest, 2, kRest, kRest, kRest,
};
// clang-format on

// A plucked string: two overtones, slightly sharp, die away before the fundamental.
SoundClipPtr Synthesise(int note) {
    constexpr int kSamples = 32000;
    // After a tenth of a second the click is down to about 7%, the other notes to about 63%.
    const float decay = note == Sound::kClick ? 27 : 4.7f;
    SoundClip clip{.name = "山音" + std::to_string(note), .samples = std::vector<float>(kSamples)};
    for (int i = 0; i < kSamples; ++i) {
        const float t = static_cast<float>(i) / clip.rate;
        const float phase = 2 * kPi * kPitches[note] * t;
        const float tone = std::sin(phase) + 0.42f * std::exp(-5 * t) * std::sin(2.003f * phase) +
                           0.3f * std::exp(-9 * t) * std::sin(3.002f * phase);
        // The note swells from zero in about 8 ms and fades over its last 512 samples, so neither
        // end jumps.
        const float attack = std::min(1.f, 130 * t);
        const float release = Clamp01((kSamples - i) / 512.f);
        // The three partials add up to at most 1.72, and 0.32 keeps that below 0.56.
        clip.samples[i] = std::exp(-decay * t) * attack * 0.32f * tone * release;
    }
    return std::make_shared<const SoundClip>(std::move(clip));
}

// A note takes about a millisecond to make, so each is made when it is first played.
const SoundClipPtr& Clip(int note) {
    static std::array<SoundClipPtr, Sound::kNotes> notes;
    // `at` throws on a note outside the table, before the unchecked accesses.
    if (!notes.at(note)) notes[note] = Synthesise(note);
    return notes[note];
}

}  // namespace

Sound::Sound(Engine& engine) : engine(engine), music(engine.settings.GetInt("sound", 1) == 1) {}

void Sound::SoundSwitch() {
    music = !music;
    engine.settings.SetInt("sound", music ? 1 : 0);
    engine.settings.TryFlush();
    engine.mixer.StopAll();
}

void Sound::Tone(int note) {
    if (music) engine.mixer.Play(Clip(note), note == kClick ? 0.21f : 0.47f);
}

void Sound::Music(bool fighting) {
    if (!music || engine.clock.Time() <= nextMusic) return;
    // The time is set before the rest is tested, so a rest takes up a full step.
    nextMusic = engine.clock.Time() + (fighting ? 0.43 : 0.64);
    const int note = tune[step++ % tune.size()];
    if (note != kRest) engine.mixer.Play(Clip(note), 0.22f);
}

}  // namespace jichuan
