/*
 * Mixes short clips without a sound device and compares the left channel frame by frame. Each call
 * of HearLeft moves the mixer on, so successive calls hear successive stretches.
 */
#include "engine/Mixer.h"

#include <gmock/gmock.h>

namespace jichuan {
namespace {

using testing::ElementsAre;

SoundClipPtr Clip(std::vector<float> samples, int rate = 22050) {
    return std::make_shared<SoundClip>(SoundClip{.samples = std::move(samples), .rate = rate});
}

std::vector<float> HearLeft(Mixer& mixer, int frames) {
    std::vector<float> stereo(2 * frames), left;
    mixer.Mix(stereo);
    // Stereo samples alternate, so the left ones have the even indexes.
    for (int i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
    return left;
}

TEST(Mixer, OverlapsClipsAtTheirOwnPitchWithoutOverflowing) {
    Mixer mixer(Mixer::Output::None);
    mixer.Play(Clip({0, 1}), 0.5f);
    EXPECT_THAT(HearLeft(mixer, 2), ElementsAre(0, 0.25f));
    mixer.Play(Clip({1}), 0.75f);
    // The clips run at half the output rate, with values in between interpolated. The first frame
    // adds 0.5 and 0.75 and is held at 1; the second adds 0.25 and 0.375.
    EXPECT_THAT(HearLeft(mixer, 3), ElementsAre(1, 0.625f, 0));
}

TEST(Mixer, ATrackObeysOnlyItsOwner) {
    Mixer mixer(Mixer::Output::None);
    Mixer::Track track(mixer, Clip({0.125f, 0.25f, 0.5f, 1}, Mixer::kRate));
    EXPECT_THAT(HearLeft(mixer, 1), ElementsAre(0));
    track.PlayFrom(0);
    for (int i = 0; i < 100; ++i) mixer.Play(Clip({1}), 1);
    mixer.StopAll();
    EXPECT_THAT(HearLeft(mixer, 1), ElementsAre(0.125f));
    track.SetVolume(0);
    // A silent track still moves on: the 0.25 passes unheard, and 0.5 comes next.
    EXPECT_THAT(HearLeft(mixer, 1), ElementsAre(0));
    track.SetVolume(1);
    EXPECT_THAT(HearLeft(mixer, 3), ElementsAre(0.5f, 1, 0));
}

}  // namespace
}  // namespace jichuan
