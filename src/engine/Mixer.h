#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace jichuan {

struct SoundClip {
    std::string name;
    std::vector<float> samples;  // -1 to 1; two channels are interleaved
    int rate = 22050;
    int channels = 1;
};
using SoundClipPtr = std::shared_ptr<const SoundClip>;

// Adds up everything that sounds. Without a device it works the same and is not heard.
class Mixer {
public:
    enum class Output { Device, None };
    static constexpr int kRate = 44100;

    explicit Mixer(Output output);
    ~Mixer();

    // Plays a clip once, over whatever is already sounding.
    void Play(SoundClipPtr clip, float volume);
    // Cuts off every clip started by `Play`.
    void StopAll();
    // Told of each `Play`, for those who cannot listen.
    std::function<void(const SoundClip& clip, float volume)> onPlay;

    // A long clip under its owner's control, such as the sound of a film. It starts paused and ends with this object.
    class Track {
    public:
        Track(Mixer& mixer, SoundClipPtr clip);
        ~Track();
        Track(const Track&) = delete;
        Track& operator=(const Track&) = delete;

        void PlayFrom(double seconds);
        void Pause();
        void SetVolume(float volume);

    private:
        Mixer& mixer;
    };

    // Produces the next interleaved stereo samples at `kRate`. The device calls this from its own thread.
    void Mix(std::span<float> stereo);

private:
    struct Voice {
        SoundClipPtr clip;
        float volume = 1;
        const Track* track = nullptr;
        bool paused = false;
        double position = 0;  // in the clip's frames

        void AddTo(std::span<float> stereo);
        bool Ended() const;
    };

    void OpenDevice();
    Voice& VoiceOf(const Track& track);

    std::mutex mutex;  // guards `voices`
    std::vector<Voice> voices;
    std::uint32_t device = 0;
};

}  // namespace jichuan
