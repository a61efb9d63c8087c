// The origin story: its film, its leaves and the asides.
#include <filesystem>

#include "app/Trail.h"
#include "engine/Engine.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class OriginStory : public Journey {
protected:
    // Lets the film run on without a frame for every moment of it.
    static Player& Watch(Player& player, double seconds) {
        for (; seconds > 0; seconds -= 0.25) player.Engine().Step(0.25);
        return player;
    }
};

TEST(FilmTiming, CaptionsIncludeTheirStartAndTheZoomEasesInAndOut) {
    EXPECT_EQ(OriginCaption(4.1f), "");
    EXPECT_EQ(OriginCaption(6.2f), "后灶杂役一名，赏栗子一颗。");
    for (const auto& [frame, cut] : {std::pair{0, 0.f}, {470, 0}, {474, 0.2f}, {476, 0.27f}, {573, 0.27f}, {578, 0}}) {
        EXPECT_NEAR(FilmZoom(frame).x, cut, 1e-4) << frame;
    }
}

TEST_F(OriginStory, ANewPlayerWatchesTheFilmAndGoesDownTheMountain) {
    Player& player = NewPlayer().Register("阿栗", kPassword);
    EXPECT_TRUE(Sees(Watch(player, 2), "忙了三天"));
    Look(player, "film-bar");
    EXPECT_FALSE(Watch(player, 3.5).Sees("暂停")) << "the bar hides itself";
    player.Engine().Step(0.17);
    Look(player, "film-nut");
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
    EXPECT_FALSE(Watch(player, 6).Sees("忙了三天"));
    EXPECT_TRUE(Sees(Watch(player.Tap("继续"), 1), "忙了三天"));

    EXPECT_EQ(player.Tap("返回").Page(), "title");
    EXPECT_EQ(player.Engine().scene.Root().Find("灶房旧事"), nullptr);
}

TEST_F(OriginStory, CaptionsAreRememberedAndComeOnWithoutSoundEvenIfNothingCanBeStored) {
    Player& player = NewPlayer().Tap("故事缘起").Tap("关字幕").Restart().Tap("故事缘起");
    EXPECT_FALSE(Watch(player, 1.5).Sees("忙了三天"));

    std::filesystem::remove_all(player.Engine().dataFolder);
    EXPECT_TRUE(Sees(player.Tap("静音"), "忙了三天"));
    EXPECT_TRUE(Sees(player, "取消静音"));
    EXPECT_FALSE(player.Tap("关字幕").Sees("忙了三天"));
}

TEST_F(OriginStory, ReducedMotionOpensTheLeavesAndAMissingFilmFallsBackOnThem) {
    Player& player = NewPlayer();
    player.Session().stillFight = true;
    player.Register("阿栗", kPassword);
    Look(player, "origin-first");
    EXPECT_TRUE(Sees(player.Tap("翻一页"), "一起下山"));
    Look(player, "origin-second");
    EXPECT_TRUE(Sees(player.Back(), "四个小妖一颗栗"));
    EXPECT_TRUE(Sees(player.Tap("看动画"), "暂停"));

    player.Engine().resources = Resources(folder.Path("empty"));
    EXPECT_TRUE(Sees(player.Tap("读原文").Tap("看动画"), "动画暂不可用"));
    Look(player, "origin-no-film");
    EXPECT_EQ(player.Back().Page(), "home");
}

}  // namespace
}  // namespace jichuan
