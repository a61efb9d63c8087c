#pragma once

#include "engine/Mesh.h"

namespace jichuan {

// The brushwork of the battle screens, on a node that covers the canvas. It has no clock and no randomness: set the
// fields, call `Refill`, and the same fields always give the same picture.
class FightInk : public MeshNode {
public:
    enum class Kind {
        Page,    // the board behind the fight page's texts
        Move,    // one exchange of blows
        Finish,  // the seal of a win or a loss
        Stars,
    };

    static constexpr Color Paper = Color::FromBytes(251, 245, 230);
    static constexpr Color Amber = Color::FromBytes(218, 164, 74);
    static constexpr Color Pine = Color::FromBytes(66, 93, 78);
    static constexpr Vec2 HeroPos{197, 494};
    static constexpr Vec2 FoePos{503, 480};

    using MeshNode::MeshNode;

    Kind kind = Kind::Page;
    Color ink = kClear;
    Color seal = kClear;
    Color timber = kClear;
    float progress = 0;  // 0..1, of a Move or a Finish
    float own = 0;       // life fractions
    float rival = 0;
    bool heavy = false;  // the opponent's blow
    bool won = false;
    bool hit = false;
    bool charged = false;
    bool critical = false;
    int lights = 0;     // energy on the Page, or Stars earned
    int recommend = 0;  // a move card
    int move = 0;       // 0 strike, 1 burst art, 2 stance art, 3 recover
    int burst = 0;      // which of the three burst arts
    int stance = 0;     // which of the three stance arts
    int plan = -1;      // the tactic marked in the open panel; -1 while the move cards show

protected:
    void Fill(Mesh& mesh) override;
};

}  // namespace jichuan
