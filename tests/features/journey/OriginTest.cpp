// The origin story: its film, its leaves and the asides.
#include <cmath>
#include <cstring>
#include <filesystem>

#include "app/Trail.h"
#include "base/Disk.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Film.h"
#include "engine/FilmDecoder.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class OriginStory : public Journey {
protected:
    // Lets the film run on without a frame for every moment of it.
    static Player& Watch(Player& player, double seconds) {
        // Each step is a quarter of a second, so 3.5 seconds take 14 steps. A length that is no
        // multiple of 0.25 runs on to the next quarter.
        for (; seconds > 0; seconds -= 0.25) player.Engine().Step(0.25);
        return player;
    }
};

TEST(FilmTiming, CaptionsIncludeTheirStartAndTheZoomEasesInAndOut) {
    EXPECT_EQ(OriginCaption(4.1f), "");
    EXPECT_EQ(OriginCaption(6.2f), "后灶杂役一名，赏栗子一颗。");
    // The first number is a frame, not a time. The cut grows from 0 at frame 470 to 0.27 at 476,
    // holds until 573 and is gone by 578.
    for (const auto& [frame, cut] : {std::pair{0, 0.f}, {470, 0}, {474, 0.2f}, {476, 0.27f}, {573, 0.27f}, {578, 0}}) {
        EXPECT_NEAR(FilmZoom(frame).x, cut, 1e-4) << frame;
    }
}

TEST_F(OriginStory, ANewPlayerWatchesTheFilmAndGoesDownTheMountain) {
    Player& player = NewPlayer().Register("阿栗", kPassword);
    EXPECT_TRUE(Sees(Watch(player, 2), "忙了三天"));
    Look(player, "film-bar");
    EXPECT_FALSE(Watch(player, 3.5).Sees("暂停")) << "the bar hides itself";
    const Node& window = *player.Engine().scene.Root().Find("栗子");
    // Goes one film frame at a time until the window has come down to y 400, for a second at most,
    // so the picture does not hang on an exact frame.
    for (int frame = 0; frame < 24 && window.Position().y < 400; ++frame) player.Engine().Step(1.0 / 24);
    EXPECT_TRUE(window.ActiveInScene());
    Look(player, "film-nut");
    // Forces a rebuild in the middle of the film. Starting again would show the early captions six
    // seconds later, not the roll call.
    player.Trail().Draw();
    EXPECT_TRUE(Sees(Watch(player, 6), "灶 房 名 册")) << "a rebuild does not start it again";
    Look(player, "film-roll-call");
    Watch(player, 11);
    Look(player, "film-zoom");
    EXPECT_TRUE(Sees(Watch(player, 10), "再看一遍"));
    Look(player, "film-end");
    EXPECT_EQ(player.Tap("一起下山").Page(), "home");
}

TEST_F(OriginStory, TheFilmPausesInTheBackgroundAndStopsWhenLeft) {
    Player& player = NewPlayer().Tap("故事缘起");
    Watch(player, 0.5).Minimise().Restore();
    // Coming back does not resume the film by itself: six seconds pass without the caption. After
    // the tap one second is enough, because half a second had already been played.
    EXPECT_FALSE(Watch(player, 6).Sees("忙了三天"));
    EXPECT_TRUE(Sees(Watch(player.Tap("继续"), 1), "忙了三天"));

    EXPECT_EQ(player.Tap("返回").Page(), "title");
    // Leaving must take the film's node out of the scene as well as change the page.
    EXPECT_EQ(player.Engine().scene.Root().Find("灶房旧事"), nullptr);
}

TEST_F(OriginStory, CaptionsAreRememberedAndComeOnWithoutSoundEvenIfNothingCanBeStored) {
    Player& player = NewPlayer().Tap("故事缘起").Tap("关字幕").Restart().Tap("故事缘起");
    EXPECT_FALSE(Watch(player, 1.5).Sees("忙了三天"));

    // From here no disk step succeeds. Muting must still bring the captions on, and the button
    // must still turn them off, for as long as the game runs.
    player.Engine().disk.fault = [](Disk::Step, const std::string&) { return true; };
    EXPECT_TRUE(Sees(player.Tap("静音"), "忙了三天"));
    EXPECT_TRUE(Sees(player, "取消静音"));
    EXPECT_FALSE(player.Tap("关字幕").Sees("忙了三天"));
}

TEST_F(OriginStory, ReducedMotionOpensTheLeavesAndAMissingFilmFallsBackOnThem) {
    Player& player = NewPlayer();
    // Must be set before registering, because that is what opens the story and chooses between
    // film and leaves.
    player.Session().stillFight = true;
    player.Register("阿栗", kPassword);
    Look(player, "origin-first");
    EXPECT_TRUE(Sees(player.Tap("翻一页"), "一起下山"));
    Look(player, "origin-second");
    EXPECT_TRUE(Sees(player.Back(), "四个小妖一颗栗"));
    EXPECT_TRUE(Sees(player.Tap("看动画"), "暂停"));

    // An empty folder stands in for the resources, so the film cannot be found. The leaves stay
    // open with a notice, and Back still leads home.
    player.Engine().resources = Resources(folder.Path("empty"));
    EXPECT_TRUE(Sees(player.Tap("读原文").Tap("看动画"), "动画暂不可用"));
    Look(player, "origin-no-film");
    EXPECT_EQ(player.Back().Page(), "home");
}

TEST_F(OriginStory, AFilmThatBreaksOffEndsInTheLeaves) {
    Player& player = NewPlayer();
    const std::string film = player.Engine().resources.Path("Story/Prologue.ogv");
    const std::string copy = folder.Path("Story/Prologue.ogv");
    std::filesystem::create_directory(folder.Path("Story"));
    std::filesystem::copy_file(film, copy);
    // A tenth of the file keeps the head intact, so the film looks playable at first and breaks
    // off while it is being read.
    std::filesystem::resize_file(copy, std::filesystem::file_size(film) / 10);
    player.Engine().resources = Resources(folder.Path(""));

    ASSERT_TRUE(PeekFilm(copy)) << "it must be the player that finds the fault";
    EXPECT_TRUE(Sees(player.Tap("故事缘起").Wait(0.1), "动画暂不可用"));
}

// The pages at the head of an Ogg file that come before its first frame and its first sound.
std::string HeadOfFilm(const std::string& film) {
    std::size_t at = 0;
    // A page starts with 27 fixed bytes: the mark, the position at byte 6 and the number of
    // segments at byte 26. The segment lengths follow, then the body. Checking for 27 bytes first
    // keeps these reads inside the file; data without the mark at its start gives an empty head.
    while (at + 27 <= film.size() && film.compare(at, 4, "OggS") == 0) {
        std::int64_t granule = 0;
        std::memcpy(&granule, film.data() + at + 6, sizeof granule);  // little-endian, as on the machines we run on
        // The head's pages stand at position 0, so the first positive one belongs to real frames
        // or sound and is left out.
        if (granule > 0) break;
        const auto segments = static_cast<unsigned char>(film[at + 26]);
        std::size_t body = 0;
        // The body is as long as its segments together: two of 255 and 10 bytes make 265, and the
        // next page starts 27 + 2 + 265 = 294 bytes on. The cast keeps lengths above 127 from
        // turning negative.
        for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(film[at + 27 + i]);
        at += 27 + segments + body;
    }
    return film.substr(0, at);
}

TEST_F(OriginStory, AFilmWithoutLengthIsNotStarted) {
    Player& player = NewPlayer();
    std::filesystem::create_directory(folder.Path("Story"));
    const std::string head = HeadOfFilm(*Disk().Read(player.Engine().resources.Path("Story/Prologue.ogv")));
    Disk().Write(folder.Path("Story/Prologue.ogv"), head);
    player.Engine().resources = Resources(folder.Path(""));
    // The head alone can still be opened, so this is a film of length 0 and not an unreadable
    // file. It must be turned down before its node is made, and without a line in the log.
    ASSERT_EQ(PeekFilm(folder.Path("Story/Prologue.ogv")).value().duration, 0);

    Log::Capture log;
    EXPECT_TRUE(Sees(player.Tap("故事缘起"), "动画暂不可用"));
    EXPECT_EQ(player.Engine().scene.Root().Find("灶房旧事"), nullptr);
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

// The root mean square, in decibels of full scale.
double Level(const std::vector<float>& samples) {
    double power = 0;
    // Summed in double, as a float would lose small squares against a large total. An amplitude of
    // 0.1 throughout gives a mean power of 0.01, which is -20 decibels. The samples must not be
    // empty, or the division has no result.
    for (const float sample : samples) power += static_cast<double>(sample) * sample;
    return 10 * std::log10(power / static_cast<double>(samples.size()));
}

TEST_F(OriginStory, TheFilmIsAsLoudAsTheTitleTune) {
    Player& player = NewPlayer("");
    Engine& engine = player.Engine();
    // Holds two channels for one sixtieth of a second, the same span as each engine step, so the
    // sound that is mixed keeps pace with the game's clock.
    std::vector<float> heard, stereo(2 * Mixer::kRate / 60);
    for (int frame = 0; frame < 60 * 41; ++frame) {  // the tune twice through
        engine.Step(1.0 / 60);
        engine.mixer.Mix(stereo);
        heard.insert(heard.end(), stereo.begin(), stereo.end());
    }
    // The film's sound is taken straight from the decoder, while the tune is recorded after the
    // mixer, as the player hears it at the start.
    const FilmDecoder film(*Disk().Read(engine.resources.Path("Story/Prologue.ogv")));
    EXPECT_NEAR(Level(film.GetFacts().sound->samples), Level(heard), 1.5);
}

TEST_F(OriginStory, AsidesOpenWithTheRoadAndFollowItsDecisions) {
    Player& player = Register("阿栗").Go("map");
    EXPECT_FALSE(player.Sees("灶边话"));
    // Stage 6 alone is not enough, because a decision is due there. Making it opens four asides,
    // and the text of the last one follows the choice.
    Edit(player, [](Hero& h) { h.stage = 6; });
    EXPECT_FALSE(player.Sees("灶边话")) << "not while a decision waits";
    Edit(player, [](Hero& h) { h.decisions[0] = 2; });
    EXPECT_TRUE(Sees(player.Tap("灶边话"), "多放一片姜"));
    EXPECT_TRUE(Sees(player, "4  /  4"));

    Edit(player.Tap("回山路"), Finished);
    player.Tap("灶边话");
    // The asides open on the newest, so the pages are turned backwards from 9 to 2. The eighth tap
    // reaches the first, which has no page before it.
    for (int aside = 9; aside > 1; --aside) {
        Look(player, "aside-" + std::to_string(aside));
        player.Tap("上一页");
    }
    EXPECT_TRUE(Sees(player, "半锅山泉"));
    EXPECT_FALSE(player.Sees("上一页"));
    EXPECT_EQ(player.Back().Page(), "map");
}

}  // namespace
}  // namespace jichuan
