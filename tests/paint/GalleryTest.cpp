/*
 * Hangs painters on one large sheet in many settings and moments, then checks the mesh of each.
 * The Hang methods fill the cells from left to right and note each painter in `hung`; the test
 * runs them all first, saves the sheet if asked, and then goes through that list. Painters with a
 * clock of their own are stopped soon after they are hung, because every later step of the engine
 * would carry them on.
 */
#include <cstdlib>

#include "Easel.h"
#include "paint/CraftInk.h"
#include "paint/CultivationInk.h"
#include "paint/FightInk.h"
#include "paint/InkBreeze.h"
#include "paint/KitchenSteam.h"
#include "paint/MuralInk.h"

namespace jichuan {
namespace {

// Every painter in each of its kinds, at several moments.
// Set JICHUAN_CONTACT_SHEET to the name of a PNG file to look at them.
class Gallery : public Easel {
protected:
    static constexpr float kSheetWidth = 2800;
    static constexpr float kCell = 200;

    // Hangs a painter in the next cell, which shows the `view` of its space.
    template <class Painter>
    Painter& Hang(Vec2 size, Rect view = {}) {
        if (view.Empty()) view = {0, 0, size.x, size.y};
        // The view is fitted into two cells' width and one cell's height. A whole 720 by 1280 page
        // gets 200 / 1280 and is 112.5 wide, while a 480 by 222 view is held by its width, 400 /
        // 480, and fills 185 of the 200 in height.
        const float scale = std::min(2 * kCell / view.w, kCell / view.h);
        // A cell that would cross the right edge starts a new row, 204 further down.
        if (cursor.x + view.w * scale > kSheetWidth) cursor = {0, cursor.y + kCell + 4};
        Node& cell = AddBox(root, {cursor.x, cursor.y, view.w * scale, kCell}, {0.8f, 0.78f, 0.68f});
        cell.ClipChildren();
        cursor.x += cell.Size().x + 4;
        Painter& painter = PutOn<Painter>(cell, size);
        // Brings the corner of the view to the corner of the cell. The offset is in the cell's
        // units, hence the scale; what lies outside the view is clipped.
        painter.SetPosition(-view.Origin() * scale);
        painter.SetScale(scale);
        hung.push_back(&painter);
        return painter;
    }

    // Lets a painter that keeps its own time run for a while, and then stops it there.
    void Freeze(MeshNode& painter, double seconds) {
        engine.Step(seconds);
        // Without its update the painter stays at this moment while the engine steps for those
        // hung after it.
        painter.update = nullptr;
        painter.GetMesh();
    }

    FightInk& Fight(FightInk::Kind kind, Rect view) {
        auto& fight = Hang<FightInk>({720, 1280}, view);
        fight.kind = kind;
        fight.ink = Color::FromBytes(41, 58, 52);
        fight.seal = Color::FromBytes(171, 37, 24);
        fight.timber = Color::FromBytes(103, 89, 69);
        return fight;
    }

    void HangBoards() {
        for (const int i : {0, 1}) {
            FightInk& board = Fight(FightInk::Kind::Page, {0, 0, 720, 1100});
            board.own = i ? 0.2f : 0.8f;
            board.rival = 0.6f;
            board.heavy = i;
            board.lights = 2;
            board.plan = i ? 1 : -1;
            Fight(FightInk::Kind::Stars, {450, 670, 220, 170}).lights = 2 * i;
            for (const float progress : {0.25f, 1.0f}) {
                FightInk& seal = Fight(FightInk::Kind::Finish, {100, 205, 520, 520});
                seal.won = i;
                seal.progress = progress;
            }
        }
    }

    void HangExchanges() {
        // Pairs of move and art. Moves 1 and 2 appear with all three arts, moves 0 and 3 with one,
        // and each pair at three moments, which makes 24 pictures.
        for (const auto& [move, art] : {std::pair(0, 0), {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}}) {
            for (const float progress : {0.25f, 0.5f, 0.8f}) {
                FightInk& step = Fight(FightInk::Kind::Move, {40, 270, 620, 380});
                step.move = move;
                step.burst = step.stance = art;
                step.hit = move < 2;
                step.heavy = step.critical = step.charged = art == 1;
                step.progress = progress;
            }
        }
    }

    void HangCultivation() {
        using Art = CultivationInk::Art;
        for (int path = 0; path < 5; ++path) {
            for (const Art art : {Art::Breath, Art::Inhale, Art::Halo, Art::Lamp}) {
                auto& ink = Hang<CultivationInk>({art == Art::Lamp ? 554.0f : 228.0f, 193});
                ink.art = art;
                ink.path = path;
                ink.target = {140, 110};
                ink.charge = 0.2f + 0.15f * path;
                ink.advanced = path > 0;
                ink.milestone = path % 2 == 1;
                // The moment is given directly, from 0.2 for the first path to 0.76 for the last,
                // so these are not stepped with Freeze.
                ink.Sample(0.2f + 0.14f * path);
            }
        }
    }

    template <class Begin>
    void HangYard(double seconds, Begin begin) {
        auto& yard = Hang<CraftInk>({632, 262}, {0, 40, 480, 222});
        // The common start. `begin` then sets off what is to be caught after `seconds`, so it has
        // to come between this call and Freeze.
        yard.Garden(true, 0.9f, false);
        begin(yard);
        Freeze(yard, seconds);
    }

    void HangCraft() {
        HangYard(0.3, [](CraftInk& yard) { yard.Garden(true, 1, false); });
        HangYard(0.4, [](CraftInk& yard) { yard.Finish(0, true); });
        for (const int slot : {0, 1}) HangYard(0.3, [=](CraftInk& yard) { yard.WaitForReply(slot); });
        for (const int slot : {0, 1, 2, 3}) HangYard(0.28, [=](CraftInk& yard) { yard.Finish(slot, false); });
        for (int i = 0; i < 4; ++i) {
            auto& bench = Hang<CraftInk>({132, 155});
            // The four benches differ in the first argument by turns and in the second by halves;
            // the half without it collects.
            bench.Bench(i % 2, i < 2, true, false);
            if (i >= 2) bench.Collect();
            Freeze(bench, 0.5);
        }
    }

    void HangWeather() {
        for (int subject = 0; subject < 12; ++subject) {
            auto& mural = Hang<MuralInk>({630, 210}, {370, 0, 200, 200});
            // Twelve subjects cover the four values of the first argument with the three values of
            // the third.
            mural.Set(subject / 3, 6, subject % 3, false);
            Freeze(mural, 1);
        }
        Freeze(Hang<KitchenSteam>({630, 400}, {380, 0, 180, 320}), 0.3);
        for (const int mode : {-1, 0, 1, 2, 3, 4}) {
            for (const double seconds : {0.5, 1.1}) {
                // Mode -1 has no view of its own, and the empty one makes Hang show the whole
                // space.
                auto& breeze = Hang<InkBreeze>({720, 1280}, mode < 0 ? Rect{} : Rect{0, 150, 720, 520});
                breeze.mode = mode;
                breeze.sound = seconds > 1;
                Freeze(breeze, seconds);
            }
        }
    }

    // Does not own the painters, which live in the tree under `root`.
    std::vector<MeshNode*> hung;
    Vec2 cursor;
};

TEST_F(Gallery, EveryPictureIsSoundAndRefillsWithoutAllocating) {
    HangBoards();
    HangExchanges();
    HangCultivation();
    HangCraft();
    HangWeather();
    if (const char* file = std::getenv("JICHUAN_CONTACT_SHEET")) {
        // `cursor.y` is the top of the last row, so one more cell gives the full height.
        engine.Resize({kSheetWidth, cursor.y + kCell});
        engine.SaveScreenshot(file);
    }

    for (std::size_t i = 0; i < hung.size(); ++i) {
        SCOPED_TRACE(i);
        const Mesh& mesh = Painted(*hung[i]);
        ASSERT_GT(mesh.TriangleCount(), 0);
        for (const int index : mesh.indices) ASSERT_TRUE(index >= 0 && index < mesh.VertexCount());
        // The largest space hung here, 720 by 1280, has a diagonal of about 1469, so a longer
        // vector is a stray vertex. A position that is not a number fails too, because the
        // comparison is then false.
        for (const Mesh::Vertex& vertex : mesh.vertices) ASSERT_LT(vertex.position.Length(), 1500);
        const long before = AllocationCount();
        // The first filling may grow the mesh's buffers. The second needs the same room and must
        // manage without asking for memory, as it would in each frame of an animation.
        Painted(*hung[i]);
        EXPECT_EQ(AllocationCount(), before);
    }
}

}  // namespace
}  // namespace jichuan
