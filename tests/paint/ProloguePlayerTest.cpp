/*
 * Drives a ProloguePlayer with a film whose state, frame and rate are plain fields set by the
 * test. The player calls Play, Pause and SetMuted on the film and reports to its owner during a
 * step of the engine; After turns that report into one word. The stall tests depend on the frame
 * index standing still while time passes.
 */
#include "paint/ProloguePlayer.h"

#include "Easel.h"

namespace jichuan {
namespace {

// A film that does only what the test says.
struct StagedFilm : Film {
    void Update() override {}
    State GetState() const override { return state; }
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    void SetMuted(bool value) override { muted = value; }
    double Seconds() const override { return 5; }
    double Duration() const override { return 30; }
    double FrameRate() const override { return rate; }
    std::int64_t FrameIndex() const override { return frame; }
    // There is a picture even while the film is preparing, so an empty player->Picture() shows
    // that the player itself holds it back.
    TexturePtr Picture() const override { return Texture::FromPixels(1, 1, {Rgba{}}, RowOrder::TopFirst); }

    State state = State::Preparing;
    std::int64_t frame = -1;
    double rate = 30;
    bool playing = false;
    bool muted = false;
};

class Prologue : public Easel {
protected:
    Prologue() {
        auto staged = std::make_unique<StagedFilm>();
        // The raw pointer is taken before the film moves into the player, and must not be used
        // once the player is gone.
        film = staged.get();
        ProloguePlayer::Owner owner{[this] { return shown; },
                                    [this](ProloguePlayer&, bool finished, bool failed) {
                                        // A failure outranks a finish if both are set.
                                        report = failed ? "failed" : finished ? "finished" : "running";
                                    }};
        player = root.Add<ProloguePlayer>("film", {}, engine.clock, std::move(staged), owner, false);
    }

    std::string After(double seconds) {
        // Reset before each step, so "silent" means that the owner was not called during it.
        report = "silent";
        engine.Step(seconds);
        return report;
    }

    void Start() {
        film->state = Film::State::Ready;
        film->frame = 0;
        After(0);
    }

    StagedFilm* film;
    Handle<ProloguePlayer> player;
    bool shown = true;
    std::string report;
};

TEST_F(Prologue, PlaysOnceReadyAndCountsShotFrames) {
    EXPECT_FALSE(player->Picture());
    Start();
    EXPECT_TRUE(player->Picture() && film->playing && film->muted);
    film->frame = 5;
    film->rate = 48;
    // Shots are counted at 24 frames a second whatever the film's rate: 5 * 24 / 48 = 2.5, cut to
    // 2. Without a rate the film's time is used, 5 * 24 = 120.
    EXPECT_EQ(player->ShotFrame(), 2);
    film->rate = 0;
    EXPECT_EQ(player->ShotFrame(), 120);
    film->state = Film::State::Ended;
    EXPECT_EQ(After(9), "finished");
}

TEST_F(Prologue, FailsWhenNoPictureComes) {
    // Waiting for the first picture may take 7 seconds; a stall once playing may last only 5, as a
    // later test shows.
    EXPECT_EQ(After(7), "running");
    EXPECT_EQ(After(0.1), "failed");
}

TEST_F(Prologue, ReportsTheFilmsOwnError) {
    film->state = Film::State::Failed;
    EXPECT_EQ(After(0), "failed");
}

TEST_F(Prologue, OnlyTimeSpentPlayingCountsAsAStall) {
    Start();
    player->SetSuspended(true);
    EXPECT_EQ(After(60), "silent");
    player->SetSuspended(false);
    // Lifting the suspension leaves the film paused, so this minute does not count either. Only
    // TogglePause starts it, and the 5 seconds begin there.
    EXPECT_EQ(After(60), "running");
    EXPECT_FALSE(film->playing);
    player->TogglePause();
    EXPECT_TRUE(film->playing);
    EXPECT_EQ(After(5), "running");
    EXPECT_EQ(After(0.1), "failed");
}

TEST_F(Prologue, ClosesWhenThePageIsLeft) {
    Start();
    shown = false;
    EXPECT_EQ(After(0), "silent");
    // The handle turns false when the player has been removed.
    EXPECT_FALSE(player);
}

}  // namespace
}  // namespace jichuan
