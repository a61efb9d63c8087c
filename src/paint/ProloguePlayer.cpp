/*
 * Plays one film and decides each frame whether it is still running, has ended or has failed. The
 * node's update callback drives everything: it closes the player once the owner is no longer busy,
 * otherwise advances the film, checks for a stall and reports to the owner. Pausing and suspending
 * share one stall clock with that check, so both restart it.
 */
#include "paint/ProloguePlayer.h"

#include "base/Numbers.h"
#include "engine/Clock.h"

namespace jichuan {
namespace {

constexpr double kShotFramesPerSecond = 24;
constexpr double kLongestWaitForFirstFrame = 7;
constexpr double kLongestStall = 5;

}  // namespace

ProloguePlayer::ProloguePlayer(const Placement& placement, const Clock& clock, std::unique_ptr<Film> film, Owner owner,
                               bool audible)
    : Node(placement), clock(clock), movie(std::move(film)), owner(std::move(owner)), lastFrameAt(clock.Time()) {
    SetSound(audible);
    update = [this](float) { Step(); };
}

void ProloguePlayer::TogglePause() {
    paused = !paused;
    // Restarting the clock here keeps the time spent paused from counting as a stall after
    // resuming.
    lastFrameAt = clock.Time();
    if (started && !suspended) ApplyPlayback();
}

void ProloguePlayer::SetSuspended(bool inBackground) {
    suspended = inBackground;
    lastFrameAt = clock.Time();
    if (!suspended) return;
    paused = true;
    if (started) ApplyPlayback();
}

void ProloguePlayer::Close() {
    movie->Pause();
    Destroy();
}

int ProloguePlayer::ShotFrame() const {
    const double rate = movie->FrameRate();
    // A film at 30 frames a second showing frame 60 gives 60 * 24 / 30 = 48; with no known rate,
    // two seconds of playing time also give 48.
    return RoundToInt(rate > 0 ? static_cast<double>(movie->FrameIndex()) * kShotFramesPerSecond / rate
                               : movie->Seconds() * kShotFramesPerSecond);
}

TexturePtr ProloguePlayer::Picture() const {
    return started && movie->FrameIndex() >= 0 ? movie->Picture() : nullptr;
}

void ProloguePlayer::Step() {
    if (!owner.busy()) return Close();
    if (suspended) return;
    movie->Update();
    failed |= movie->GetState() == Film::State::Failed;
    finished |= movie->GetState() == Film::State::Ended;
    // Watch assigns `failed` outright, so it may run only while the flag is still clear; otherwise
    // it could undo a failure found above.
    if (!failed && !finished && !paused) Watch();
    // Must stay last, because the owner may close the player from inside the call.
    owner.tick(*this, finished, failed);
}

void ProloguePlayer::Watch() {
    // Skipped while paused, so a film paused before it is ready starts only after the pause is
    // lifted.
    if (!started && movie->GetState() == Film::State::Ready) {
        started = true;
        ApplyPlayback();
    }
    if (Picture() && movie->FrameIndex() != lastFrame) {
        lastFrame = movie->FrameIndex();
        lastFrameAt = clock.Time();
    }
    failed = clock.Time() - lastFrameAt > (lastFrame < 0 ? kLongestWaitForFirstFrame : kLongestStall);
}

void ProloguePlayer::ApplyPlayback() {
    if (paused) {
        movie->Pause();
    } else {
        movie->Play();
    }
}

}  // namespace jichuan
