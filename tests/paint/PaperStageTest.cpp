/*
 * Writes small puppet rigs into a temporary folder, binds them to slots through PaperStage and
 * checks where the puppet's hand is as the engine's clock moves on. Stand installs and binds a
 * good rig, and Hand reads back the position of its picture. All expected positions follow from
 * the numbers in kMotion, so a change there shifts them. The last test spoils that same text in
 * several ways and expects Bind to refuse each result.
 */
#include "paint/PaperStage.h"

#include "Easel.h"
#include "base/Text.h"
#include "engine/Png.h"

namespace jichuan {
namespace {

// An arm, 10 above the feet, that holds its one picture 20 to the right. Idling moves it right by 1 a second.
const std::string kMotion = R"({
  "bones": [{"parent": -1}, {"parent": 0, "y": 10}],
  "parts": [{"bone": 1, "image": "ridge", "x": 20, "width": 4, "height": 4}],
  "clips": [
    {"name": "idle", "duration": 8, "tracks": [{"bone": 0, "kind": 1, "frames": [{}, {"time": 8, "x": 8}]}]},
    {"name": "wave", "duration": 2, "tracks": [
      {"bone": 1, "kind": 0, "frames": [{"x": 45}]},
      {"bone": 1, "kind": 0, "frames": [{}, {"time": 2, "x": 180}]}]},
    {"name": "hop", "duration": 2, "tracks": [
      {"bone": 1, "kind": 1, "frames": [{"y": 1, "hold": true}, {"time": 1, "y": 5}]},
      {"bone": 1, "kind": 1, "frames": [{"y": 2}]},
      {"bone": 0, "kind": 9, "frames": [{"x": -1, "y": 2}]}]}]})";

class Puppets : public Easel {
protected:
    // Installing under a name already used overwrites its motion file, which the test of broken
    // rigs relies on.
    void Install(const std::string& name, const std::string& motion) {
        const std::string folder = share.Path("Stage/" + name);
        engine.disk.MakeFolder(folder);
        engine.disk.Write(folder + "/motion.json", motion);
        WritePng(folder + "/ridge.png", {1, 1, {Rgba{}}});
    }

    // A slot whose feet are at (x + 50, 100).
    Node& Stand(const std::string& name, Node& parent, float x = 0, float scale = 1) {
        Install(name, kMotion);
        Node& slot = parent.Add("slot", {x, 0, 100, 100});
        EXPECT_TRUE(PaperStage::Bind(rigs, engine.clock, slot, name, scale));
        return slot;
    }

    // Measured from the feet with y pointing down, so the arm's height of 10 reads as -10 and the
    // resting hand is at (20, -10).
    static Vec2 Hand(Node& slot) { return slot.Find("ridge")->RectIn(slot).Center() - Vec2{50, 100}; }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // loaders that read it, and the loaders must outlive rigs.
    TemporaryFolder share;
    Resources resources{share.Path()};
    Textures textures{share.Path()};
    Rigs rigs{resources, textures};
};

TEST_F(Puppets, StandOnTheSlotAndIdleOutOfStep) {
    Node& large = Stand("Ali", root, 0, 2);
    Node& neighbour = Stand("Ali", root, -200);
    EXPECT_THAT(Hand(large), IsAt(40, -20));
    // The neighbour starts 2.4 seconds into its idle clip, which moves 1 a second: 20 + 2.4.
    EXPECT_THAT(Hand(neighbour), IsAt(22.4, -10));
    // One whole idle cycle passes before allocations are counted, so later frames must manage
    // without new memory. It also brings the large puppet back to its start, and one more second
    // at scale 2 gives 40 + 2.
    engine.Step(8);
    const long before = AllocationCount();
    engine.Step(1);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_THAT(Hand(large), IsAt(42, -20));
}

TEST_F(Puppets, ACueIsStretchedAndThenGivesWayToTheIdleClock) {
    Node& slot = Stand("Ali", root);
    PaperStage::Cue(slot, "wave", 1, 0.25f);
    // None of these three calls may fail or disturb the wave that is already cued.
    PaperStage::Cue(slot, "unknown");
    PaperStage::Cue(nullptr, "wave");
    PaperStage::Cue(root, "wave");
    engine.Step(0.25);
    // The pose is that of 0.5 seconds into the wave. Its two turning tracks add up, 45 + 180 * 0.5
    // / 2 = 90, which swings the hand from 20 right to 20 above the arm: -10 - 20 = -30.
    EXPECT_THAT(Hand(slot), IsAt(0, -30));
    EXPECT_EQ(slot.Find("ridge")->Rotation(), 90);
    engine.Step(0.5);
    // The idle clock ran on during the wave, so idling resumes at 0.75 and not at 0.
    EXPECT_THAT(Hand(slot), IsAt(20.75, -10));
}

TEST_F(Puppets, MovesAddUpKeysHoldAndScalesPassDown) {
    Node& slot = Stand("Ali", root);
    PaperStage::Cue(slot, "hop");
    engine.Step(0.9);
    // The first key holds y at 1 until second 1 and the other track adds 2, so the arm is at 10 +
    // 1 + 2 = 13. The root's scale of (-1, 2) passes down and gives (-20, -26). Later the held key
    // is 5, and 17 * 2 = 34.
    EXPECT_THAT(Hand(slot), IsAt(-20, -26));
    engine.Step(0.6);
    EXPECT_THAT(Hand(slot), IsAt(-20, -34));
}

TEST_F(Puppets, AStillPuppetKeepsTheFirstPoseOfItsIdleAndIgnoresCues) {
    Install("Ali", kMotion);
    Node& slot = root.Add("slot", {0, 0, 100, 100});
    ASSERT_TRUE(PaperStage::Bind(rigs, engine.clock, slot, "Ali", 1, true));
    PaperStage::Cue(slot, "wave", 1);
    engine.Step(3);
    // An idle clip that ran would have reached 23 by now.
    EXPECT_THAT(Hand(slot), IsAt(20, -10));
    EXPECT_EQ(slot.Child<PaperStage>()->ClipName(), "idle");
}

TEST_F(Puppets, TheVillageRidgeLagsBehindThePan) {
    Node& pan = root.Add("pan");
    Node& slot = Stand("Village", pan, 300);
    // The shift is (-720 - x) / 40, held between -18 and 18: -1080 gives 360 / 40 = 9, while -2000
    // would give 32 and stops at 18.
    for (const auto& [x, shift] : {std::pair(0.f, -18), {-720.f, 0}, {-1080.f, 9}, {-2000.f, 18}}) {
        pan.SetPosition({x, 0});
        engine.Step(0);
        EXPECT_THAT(Hand(slot), IsAt(20 + shift, -10)) << x;
    }
}

TEST_F(Puppets, ABrokenRigIsNotBoundAndIsTriedAgain) {
    // In order: cut-off JSON, no idle clip, a clip without length, a bone that is its own parent,
    // a part on a bone that does not exist, a track on bone -1, a track without keys, and an image
    // without a file.
    const std::pair<const char*, const char*> damages[] = {
        {"]}]}]}", ""},
        {"idle", "rest"},
        {R"("duration": 8)", R"("duration": 0)"},
        {R"("parent": 0)", R"("parent": 1)"},
        {R"("bone": 1, "image")", R"("bone": 2, "image")"},
        {R"("bone": 0, "kind": 9)", R"("bone": -1, "kind": 9)"},
        {R"([{"x": 45}])", "[]"},
        {"ridge", "missing"},
    };
    for (const auto& [from, to] : damages) {
        Install("Ali", Replace(kMotion, from, to));
        EXPECT_FALSE(PaperStage::Bind(rigs, engine.clock, root, "Ali", 1)) << from;
    }
    EXPECT_TRUE(root.Children().empty());
    // The same name binds once its files are whole, so a failed load must not be remembered.
    Stand("Ali", root);
}

}  // namespace
}  // namespace jichuan
