/*
 * Mixes clips into one stereo stream, which SDL's audio thread pulls through `Mix`. `Play` adds a
 * voice that runs once, while a `Track` has a voice that it finds again by its own address and
 * removes when it dies. Both kinds live in `voices`, which the audio thread shares with the
 * callers, so it is touched only under `mutex`.
 */
#include "engine/Mixer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>

#include "base/Log.h"

namespace jichuan {
namespace {

constexpr std::size_t kMostVoices = 32;
constexpr int kBufferFrames = 1024;

// Without a sound card ALSA would complain at length, where our one warning says enough.
void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

}  // namespace

Mixer::Mixer(Output output) {
    if (output == Output::Device) OpenDevice();
}

Mixer::~Mixer() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
    SDL_AudioSpec format{.freq = kRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferFrames};
    format.userdata = this;
    format.callback = [](void* mixer, Uint8* buffer, int bytes) {
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    };
    snd_lib_error_set_handler(IgnoreAlsa);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No changes to the format are allowed, so SDL converts for the hardware and the callback can
    // count on float stereo at `kRate`.
    if (started) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device != 0) return SDL_PauseAudioDevice(device, 0);
    Log::Warning("Playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(SoundClipPtr clip, float volume) {
    if (!clip) return;
    // Runs before the lock is taken: the mutex is not recursive, so a hook that calls `StopAll`
    // would otherwise deadlock.
    if (onPlay) onPlay(*clip, volume);
    const std::lock_guard lock(mutex);
    std::erase_if(voices, [](const Voice& voice) { return !voice.track && voice.Ended(); });
    // Voices are added at the back, so the first without a track is the oldest. Tracks are never
    // evicted, so with 32 of them the list grows past the limit.
    const auto oldest = std::find_if(voices.begin(), voices.end(), [](const Voice& voice) { return !voice.track; });
    if (voices.size() >= kMostVoices && oldest != voices.end()) voices.erase(oldest);
    voices.push_back({std::move(clip), volume});
}

void Mixer::StopAll() {
    const std::lock_guard lock(mutex);
    std::erase_if(voices, [](const Voice& voice) { return !voice.track; });
}

void Mixer::Mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices) {
        if (!voice.paused) voice.AddTo(stereo);
    }
    for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

// The position moves by clip frames per output frame, and values between two frames are
// interpolated. At 22050 Hz the step is 0.5, so the second output frame is the mean of clip frames
// 0 and 1. The last frame fades towards 0.
void Mixer::Voice::AddTo(std::span<float> stereo) {
    const double step = static_cast<double>(clip->rate) / kRate;
    const std::size_t channels = clip->channels;
    for (std::size_t out = 0; out + 1 < stereo.size() && !Ended(); out += 2, position += step) {
        const auto frame = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(frame));
        for (std::size_t side = 0; side < 2; ++side) {
            // For a mono clip `side % 1` is 0, so both sides read the same sample; a stereo clip
            // gives each side its own.
            const std::size_t at = frame * channels + side % channels;
            const float next = at + channels < clip->samples.size() ? clip->samples[at + channels] : 0;
            stereo[out + side] += volume * (clip->samples[at] + (next - clip->samples[at]) * between);
        }
    }
}

bool Mixer::Voice::Ended() const {
    return static_cast<std::size_t>(position) >= clip->samples.size() / clip->channels;
}

// The caller holds `mutex`. The search finds a voice because a track's voice is there from its
// constructor to its destructor, and neither `Play` nor `StopAll` erases it.
Mixer::Voice& Mixer::VoiceOf(const Track& track) {
    return *std::find_if(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.track == &track; });
}

Mixer::Track::Track(Mixer& mixer, SoundClipPtr clip) : mixer(mixer) {
    const std::lock_guard lock(mixer.mutex);
    mixer.voices.push_back({.clip = std::move(clip), .track = this, .paused = true});
}

Mixer::Track::~Track() {
    const std::lock_guard lock(mixer.mutex);
    std::erase_if(mixer.voices, [this](const Voice& voice) { return voice.track == this; });
}

void Mixer::Track::PlayFrom(double seconds) {
    const std::lock_guard lock(mixer.mutex);
    Voice& voice = mixer.VoiceOf(*this);
    voice.position = std::max(0.0, seconds) * voice.clip->rate;
    voice.paused = false;
}

void Mixer::Track::Pause() {
    const std::lock_guard lock(mixer.mutex);
    mixer.VoiceOf(*this).paused = true;
}

void Mixer::Track::SetVolume(float volume) {
    const std::lock_guard lock(mixer.mutex);
    mixer.VoiceOf(*this).volume = volume;
}

}  // namespace jichuan
