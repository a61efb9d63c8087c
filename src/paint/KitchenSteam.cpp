/*
 * Draws four swaying strips of steam from the clock's time alone, so no wisp has state to keep
 * between redraws.
 */
#include "paint/KitchenSteam.h"

#include "engine/Clock.h"
#include "paint/Pen.h"

namespace jichuan {

KitchenSteam::KitchenSteam(const Placement& placement, const Clock& clock) : MeshNode(placement), clock(clock) {
    update = [this](float) { Refill(); };
}

void KitchenSteam::Fill(Mesh& mesh) {
    using namespace ink;
    constexpr Color kSteam = Color::FromBytes(255, 252, 227);
    const auto time = static_cast<float>(clock.Time());
    Pen pen(mesh);
    for (int wisp = 0; wisp < 4; ++wisp) {
        // The wisps run a quarter of a cycle apart, and a cycle takes 1 / 0.37 = 2.7 seconds.
        // Bell(life) hides the jump back to the start.
        const float life = Fraction(0.37f * time + 0.25f * wisp);
        for (int point = 0; point <= 14; ++point) {
            const float up = Share(point, 14);
            const float body = Bell(up);
            const float wave = std::sin(2.1f * time - 4.5f * up + wisp);
            const Vec2 middle{445 + 14 * (wisp + up) + 11 * body * wave,
                              Size().y * (0.72f - 0.32f * life - 0.35f * up)};
            // The first rung of each wisp starts a new strip; otherwise a triangle pair would join
            // it to the wisp before.
            pen.Rung(middle, {-(4 * body + 1.8f), 0}, Fade(kSteam, 0.53f * Bell(life) * body), point == 0);
        }
    }
}

}  // namespace jichuan
