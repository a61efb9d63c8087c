#include "app/Trail.h"
#include "engine/Engine.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

struct Stage {
    const char* name;
    void (*advance)(Hero&);
    Vec2 window{720, 1280};
};

class EveryPage : public Journey, public testing::WithParamInterface<Stage> {
protected:
    static int MissingPictures(const Player& player) {
        int missing = 0;
        for (const Handle<Node>& node : player.Engine().scene.ActiveNodes()) {
            const auto* picture = dynamic_cast<const Picture*>(node.Get());
            missing += picture != nullptr && picture->Name() == "绘" && !picture->GetTexture();
        }
        return missing;
    }
};

TEST_P(EveryPage, OpensWholeAndLegible) {
    Player& player = Register("山路上的阿栗与十二盏灯火");
    Edit(player.Resize(GetParam().window), GetParam().advance);
    for (const std::string& page : Trail::PageKeys()) {
        SCOPED_TRACE(page);
        player.Go("home");
        if (page == "fight") player.Trail().Act("fight", player.Hero().stage > 0 ? FightMode::Patrol : FightMode::Road);
        player.Settle().Go(page).Wait(0.3);
        Look(player, fmt::format("{}-{}", GetParam().name, page));
        EXPECT_EQ(MissingPictures(player), 0);
        EXPECT_GT(player.Texts().size(), 1u);
        if (player.Hero().fighting) player.Trail().Act("retreat", 0);
        player.Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, EveryPage,
                         testing::Values(Stage{"new", [](Hero&) {}}, Stage{"mid", Playground::MidGame},
                                         Stage{"finished", Playground::Finished},
                                         Stage{"tall", Playground::MidGame, {1080, 2400}},
                                         Stage{"wide", Playground::MidGame, {1920, 1080}}),
                         [](const auto& stage) { return stage.param.name; });

}  // namespace
}  // namespace jichuan
