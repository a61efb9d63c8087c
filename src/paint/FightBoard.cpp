/*
 * Paints the backdrop of the fight page from the fields of a FightInk. Paint runs down the screen
 * through fixed canvas coordinates, and within each part the later strokes cover the earlier ones.
 * The bottom area has two forms, chosen by `plan`: a negative value shows the move cards, and
 * other values show the tactics panel.
 */
#include "paint/FightPen.h"

namespace jichuan::ink {
namespace {

// Everything painted behind the fight page's texts, from the top of the screen down.
class Board : FightPen {
public:
    using FightPen::FightPen;

    void Paint() {
        ModeSeal();
        LifeBar(31, 306, fight.own, fight.own < 0.25f ? fight.seal : Pine);
        // A negative width makes the rival's bar grow leftwards from its fixed right end at 689.
        // At half life the fill is -152.5, so it reaches from 689 to 536.5. Wash accepts such
        // widths.
        LifeBar(689, -305, fight.rival, fight.seal);
        SceneBand();
        EnergyRow();
        if (fight.plan < 0) {
            MoveCards();
        } else {
            Tactics();
        }
    }

private:
    void ModeSeal() {
        Wash({29, 16, 43, 68}, fight.seal);
        // The paper layer is inset by 2 and the last seal layer by 3, which leaves a thin pale
        // line inside the rim.
        Wash({31, 18, 39, 64}, Fade(Paper, 0.67f));
        Wash({32, 19, 37, 62}, fight.seal);
    }

    void LifeBar(float x, float width, float fraction, Color color) {
        const float fill = Clamp01(fraction) * width;
        Wash({x, 154, width, 22}, Fade(fight.ink, 0.2f));
        Wash({x, 154, fill, 22}, color);
        // The highlight follows the filled part, while the stroke below it runs under the whole
        // bar.
        Brush({{x, 157}, {x + 0.32f * fill, 162}, {x + fill, 157}}, 2, Fade(Paper, 0.42f));
        Brush({{x, 173}, {x + 0.5f * width, 180}, {x + width, 172}}, 1.8f, Fade(fight.ink, 0.38f));
    }

    // Its top edge, the plate of the turn counter, and the band that tells the opponent's intent.
    void SceneBand() {
        Brush({{3, 194}, {398, 188}, {720, 194}}, 3, Fade(fight.timber, 0.56f));
        Wash({32, 210, 192, 68}, Fade(Paper, 0.78f));
        Wash({235, 207, 451, 74}, fight.heavy ? fight.seal : Fade(Paper, 0.93f));
        Brush({{581, 212}, {577, 240}, {581, 275}}, 2.2f, Fade(fight.heavy ? Paper : fight.timber, 0.72f));
        Brush({{235, 281}, {378, 276}, {686, 281}}, 2.2f, Fade(fight.heavy ? fight.seal : fight.timber, 0.66f));
    }

    void EnergyRow() {
        Brush({{0, 677}, {342, 669}, {720, 677}}, 5, Fade(fight.ink, 0.48f));
        Brush({{12, 681}, {296, 675}, {670, 680}}, 1.8f, Fade(fight.timber, 0.63f));
        // Lamps light from the left: with two lights, those at x 157 and 207 burn and those at 257
        // and 307 stay dark.
        for (int i = 0; i < 4; ++i) Lamp({157 + 50.0f * i, 724}, i < fight.lights);
    }

    void Lamp(Vec2 centre, bool lit) {
        const Color dim = Fade(fight.ink, 0.32f);
        Spot(centre, 16, lit ? fight.timber : dim);
        Spot(centre, 13, lit ? Amber : Paper);
        if (!lit) return Ring(centre, 9, -1, 4, 1.6f, dim);
        // The halo goes over the discs and tints them, so the pale flame has to come last to stay
        // bright.
        Spot(centre, 26, Fade(Amber, 0.55f), Rim::Soft);
        Brush(Curve{{3, -10}, {-6, 1}, {1, 10}} + centre, 10, Paper);
    }

    void MoveCards() {
        Brush({{35, 863}, {334, 861}, {684, 863}}, 1.8f, Fade(fight.timber, 0.57f));
        for (int i = 0; i < 4; ++i) {
            // An offset, not a position: the strokes below carry the coordinates of the first row.
            // Card 3 is shifted by (366, 114), so its seal mark lands at (618, 1012). A
            // `recommend` outside 0 to 3 marks no card.
            const Vec2 card{i % 2 == 0 ? 46.0f : 366.0f, i < 2 ? 0.0f : 114.0f};
            if (i == fight.recommend) Recommendation(card);
            if (i < 2) Brush(Curve{{24, 993}, {140, 991}, {282, 993}} + card, 1.6f, Fade(fight.timber, 0.34f));
        }
    }

    void Recommendation(Vec2 card) {
        Brush(Curve{{55, 920}, {149, 909}, {258, 921}} + card, 42, Fade(Amber, 0.22f));
        Wash({card.x + 252, card.y + 898, 35, 37}, fight.seal);
        Brush(Curve{{109, 942}, {145, 939}, {213, 941}} + card, 3, Fade(fight.seal, 0.72f));
    }

    void Tactics() {
        for (int i = 0; i < 3; ++i) {
            const float x = 197 + 214.0f * i;
            if (i == fight.plan) {
                // The three columns stand at x 197, 411 and 625, so plan 1 is washed from 273 to
                // 447.
                Wash({x - 138, 877, 174, 67}, fight.seal);
            } else {
                Brush({{x - 107, 941}, {x - 63, 939}, {x, 941}}, 2, Fade(fight.timber, 0.42f));
            }
        }
    }
};

}  // namespace

void PaintBoard(Mesh& mesh, const FightInk& fight) {
    Board(mesh, fight).Paint();
}

}  // namespace jichuan::ink
