/*
 * Fills a node with drifting seasonal particles and then paints the emblem over them. Set stores
 * the choice and redraws at once, while Step redraws from the clock at a limited rate. Particles
 * are computed from their index and the time since Set, so none are stored.
 */
#include "paint/MuralInk.h"

#include <algorithm>

#include "engine/Clock.h"
#include "paint/MuralPen.h"

namespace jichuan {
namespace {

using namespace ink;

constexpr float kDesignWidth = 630;
constexpr double kSecondsPerRedraw = 1.0 / 24;
constexpr int kBareParticles = 9;
// Far above any rank that can be earned; the number comes from the station and sets how much is drawn.
constexpr int kHighestRank = 100;

enum Season { kSpring, kSummer, kAutumn, kWinter };

class Weather : public MuralPen {
public:
    using MuralPen::MuralPen;

    void Particle(int i, int season, int rank) {
        const float offset = 11.29f * i;
        // Steps of the golden ratio spread the starting heights evenly for any number of
        // particles.
        const float fall = Fraction(0.618034f * i + time * (0.045f + 0.009f * (i % 5)));
        // Reaches full strength a ninth of the way in, where Fade clamps it, and drops to zero at
        // both ends to hide the wrap.
        const float fade = 9 * std::min(fall, 1 - fall);
        const Vec2 at{21 + 137 * i % 590 + 11 * std::sin(0.78f * time + offset), 8 + 193 * fall};
        const float size = 1.05f + 0.39f * (i % 3) + 0.11f * rank;
        if (i >= kBareParticles && i % 4 == 0) {
            Spark({at.x, 205 - at.y}, size * (0.7f + 0.22f * std::cos(2 * time + offset)), Glow);
        } else if (season == kWinter) {
            Spot(at, size, size, Fade(Snow, fade));
        } else if (season == kSummer) {
            const Vec2 firefly{at.x, 102 + 58 * std::sin(0.33f * time + offset)};
            Spark(firefly, size * (0.9f + 0.25f * std::sin(2 * time + offset)), Fade(Glow, fade));
        } else {
            const Vec2 tip = at + Vec2{1.4f * std::cos(time + offset), 1} * size;
            Stroke(at, tip, size, Fade(season == kAutumn ? Amber : Petal, fade));
        }
    }
};

}  // namespace

MuralInk::MuralInk(const Placement& placement, const Clock& clock) : MeshNode(placement), clock(clock) {
    update = [this](float) { Step(); };
}

void MuralInk::Set(int newSeason, int newRank, int topic, bool isStill) {
    season = newSeason;
    rank = std::clamp(newRank, 0, kHighestRank);
    // The 3.0 makes the sum a double, so a huge topic cannot overflow an int before it is
    // saturated.
    subject = topic < 0 ? -1 : SaturateToInt(topic + 3.0 * season);
    still = isStill;
    start = clock.Time();
    Refill();
}

void MuralInk::Step() {
    if (still || clock.Time() < next) return;
    next = clock.Time() + kSecondsPerRedraw;
    Refill();
}

void MuralInk::Fill(Mesh& mesh) {
    // A still drawing is fixed at one second, whatever the clock says.
    Weather weather(mesh, Size().x / kDesignWidth, still ? 1 : static_cast<float>(clock.Time() - start));
    // Rank 0 gives 9 particles and rank 100, the highest that Set lets through, gives 709.
    for (int i = 0; i < kBareParticles + 7 * rank; ++i) weather.Particle(i, season, rank);
    PaintEmblem(weather, subject);
}

}  // namespace jichuan
