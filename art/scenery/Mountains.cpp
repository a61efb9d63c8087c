/*
 * Builds rock scenery from layered washes and brush strokes on the scene's canvas. Peaks, hills
 * and cliffs share one shape model: a Crag turns a position and a nesting depth into a point, and
 * the wash, texture, outline and tree passes ask it for their places, so they agree on one
 * silhouette. Random draws come from the Scene, so the order of calls is part of the picture.
 * Later marks cover earlier ones, hence the work from back to front and from wash to ink. Boulders
 * and the waterfall build their own outlines without a Crag.
 */
#include "scenery/Mountains.h"

#include <algorithm>

#include "scenery/Plants.h"

namespace jichuan::art {
namespace {

constexpr Colour kDistance = Hex(0x7f9fb0);

// One mass of rock. Contour 1 is its silhouette; smaller ones nest inside it and guide the texture strokes.
struct Crag {
    // Middle of the base line. Since y grows downward, the summit lies near foot.y - height.
    Point foot;
    float width;
    float height;
    float bluntness;  // 1 is a cone, 3 a loaf
    // Shifts the noise lookups, so crags of equal size differ while one crag keeps its shape
    // through all its passes.
    float seed;
    // Scales the ledges and the lean: 1 for peaks, 0.45 for a hill, 0.15 for a cliff that needs a
    // level top.
    float ruggedness = 1;

    // `across` runs from -1 at the left foot to 1 at the right.
    Point At(float across, float contour = 1) const {
        // Falls from 1 in the middle to 0 at either foot. Halfway out, at 0.5, a bluntness of 1
        // leaves about 0.27, 2 about 0.57 and 5.5 about 0.96, which is what makes a flat top.
        // Beyond 1 the cosine climbs again, so callers should stay within -1 to 1.
        const float rise = std::pow(0.5f + 0.5f * std::cos(kPi * std::pow(std::abs(across), bluntness / 2)), 0.8f);
        const float run = across * 2.6f + seed, inward = contour * 1.3f + seed;
        // Jitter follows the width but is capped by the height: a crag 300 wide and 100 high is
        // roughened as if 160 wide.
        const float size = std::min(width, height * 1.6f);
        const float ledges = (std::abs(Fractal(run * 1.1f, inward, 3)) - 0.25f) * ruggedness;
        const float lean = Noise(seed, 3.3f) * 0.16f * width * rise * ruggedness;
        // At contour 0 the figure keeps a quarter of its width and a fifth of its height, so the
        // nested lines crowd towards the foot. The ledges fade with the root of `rise`, which pins
        // both feet to foot.y however rugged the crag is; the sideways jitter does not fade.
        return {foot.x + (across * width / 2 + lean) * (0.25f + 0.75f * contour) +
                    Fractal(run * 1.7f, inward + 9, 3) * size * 0.045f,
                foot.y - height * rise * (0.2f + 0.8f * contour) + ledges * size * -0.15f * std::sqrt(rise)};
    }

    // Samples the line about every seven units of size. A full silhouette 200 wide and 150 high
    // gets 4 + 2 * 350 / 7 = 104 steps, so 105 points. The base of 4 keeps the division valid for
    // a very short span, and `from` may exceed `to`, which runs the line leftward.
    Points Contour(float from, float to, float contour = 1) const {
        const int count = 4 + static_cast<int>(std::abs(to - from) * (width + height) / 7);
        Points line;
        for (int i = 0; i <= count; ++i) line.push_back(At(Lerp(from, to, static_cast<float>(i) / count), contour));
        return line;
    }

    // Both ends are shares of the height measured down from the summit, 0, to the foot, 1. For a
    // height of 200, Downward(0.1, 0.8) spans from 180 to 40 above the foot. A negative start lies
    // above the summit.
    Fade Downward(float from, float to) const {
        return {{foot.x, foot.y - height * (1 - from)}, {foot.x, foot.y - height * (1 - to)}};
    }
};

// Blue-green at the summit, running out through ochre into the mist.
void WashCrag(Scene& s, const Crag& crag, const Path& shape, float nearness) {
    // Even at nearness 0 a colour keeps 15% of itself, so far crags still differ slightly in tint.
    const auto hazed = [&](Colour colour) { return Mix(kDistance, colour, 0.15f + 0.85f * nearness); };
    const float strength = Lerp(0.3f, 1, nearness);
    // The three fades overlap (0.6 to 1, 0.1 to 0.8, then the top half), so the colours run into
    // one another without a bare band. This lowest wash is the one that sets `body`, and it goes
    // down before the others.
    s.canvas.Wash(shape, {.colour = hazed(s.tints.earth),
                          .opacity = 0.42f * strength,
                          .stray = 0.6f,
                          .body = true,
                          .fade = crag.Downward(0.6f, 1)});
    s.canvas.Wash(shape, {.colour = hazed(s.tints.slope),
                          .opacity = 0.6f * strength,
                          .mottle = 1.4f,
                          .stray = 2.5f,
                          .fade = crag.Downward(0.1f, 0.8f)});
    // Snow takes the place of the summit tint and ignores haze and nearness, so distant peaks are
    // as white as near ones.
    if (s.Snowy())
        s.canvas.Wash(shape, {.colour = kSnow, .opacity = 1, .mottle = 0, .fade = crag.Downward(0.15f, 0.55f)});
    else
        s.canvas.Wash(shape, {.colour = hazed(s.tints.summit),
                              .opacity = 0.2f + 0.36f * strength,
                              .rim = 0.8f,
                              .mottle = 1.5f,
                              .fade = crag.Downward(-0.05f, 0.5f)});
}

// Hemp-fibre strokes down the flanks, over broad dry rubbings of pale ink.
void TextureCrag(Scene& s, const Crag& crag, float nearness) {
    // Grows with the root of the area, not the area itself, so big crags do not clog with ink. A
    // crag 300 by 200 gets 146 strokes at nearness 1, or 61 under snow; at nearness 0 it gets
    // none.
    const int count = static_cast<int>(std::sqrt(crag.width * crag.height) * (s.Snowy() ? 0.25f : 0.6f) * nearness);
    for (int i = 0; i < count; ++i) {
        // About two strokes in three fall on the right flank, which leaves the left one lighter.
        // With `from` at most 0.52 and `to` at most 0.74, the strokes keep clear of the foot.
        const float side = s.Chance(0.68f) ? 1 : -1, from = s.Any(0.1f, 0.52f);
        const float to = from + s.Any(0.07f, 0.22f), contour = s.Any(0.15f, 0.96f);
        // Two strokes in five are the broad pale rubbings; the other three are fine lines.
        const bool rubbed = i % 5 < 2;
        // All three points share one contour, so the stroke bends with the rock.
        const Points guide = {crag.At(side * from, contour), crag.At(side * (from + to) / 2, contour),
                              crag.At(side * to, contour)};
        s.canvas.Stroke(Path::Curve(guide), {.colour = rubbed ? Mix(kHillInk, kIndigo, 0.3f) : kHillInk,
                                             .width = rubbed ? s.Any(4, 6 + crag.width * 0.045f) : s.Any(0.7f, 1.6f),
                                             .opacity = (rubbed ? 0.2f : s.Any(0.2f, 0.55f)) * nearness * (1 - from),
                                             .dry = rubbed ? 0.7f : 0.45f});
    }
}

void InkCrag(Scene& s, const Crag& crag, float nearness) {
    // The width counts up to 260, so the outline of a huge crag does not grow heavier without end.
    const float weight = (1.2f + std::min(crag.width, 260.f) * 0.007f) * (0.5f + 0.6f * nearness);
    // Each side is inked from the crest outward in broken strokes. Starting at -0.03 makes the two
    // sides cross at the top, leaving no gap there.
    for (const float side : {-1.f, 1.f})
        for (float from = -0.03f; from < 0.62f;) {
            // A stroke covers at least 0.16 and the next one backs up by 0.03, so the loop gains
            // at least 0.13 per turn and must end. No stroke passes 0.92, which leaves the feet
            // open.
            const float to = from + s.Any(0.16f, 0.3f);
            s.canvas.Stroke(Path::Line(crag.Contour(side * from, side * to)),
                            {.colour = kHillInk,
                             .width = weight * s.Any(0.7f, 1.3f),
                             .opacity = nearness * nearness * (0.8f - from),
                             .dry = 0.55f,
                             .wobble = 1.6f});
            from = to - 0.03f;
        }
    // Clusters of five dabs, most of them on the crest and the rest on an inner contour. A crag
    // 300 wide at nearness 1 gets nine clusters.
    for (int clump = 0; clump < crag.width / 34 * nearness; ++clump) {
        const float across = s.Any(-0.45f, 0.45f);
        const Point at = crag.At(across, s.Chance(0.6f) ? 0.97f : 0.7f);
        for (int i = 0; i < 5; ++i) {
            const Point spot = s.Near(at + Point{0, 2}, 7, 3);
            s.Dab(spot, {s.Any(3, 5), s.Any(-1, 1)}, 2.8f, kHillInk, 0.6f * nearness * nearness);
        }
    }
}

void PaintCrag(Scene& s, const Crag& crag, float nearness) {
    // Running from foot to foot and closing the line gives the wash a level base.
    WashCrag(s, crag, Path::Line(crag.Contour(-1, 1), true), nearness);
    TextureCrag(s, crag, nearness);
    InkCrag(s, crag, nearness);
}

void PlantRim(Scene& s, const Crag& crag, int groves, float size, float nearness) {
    for (int grove = 0; grove < groves; ++grove) {
        const float across = s.Any(-0.5f, 0.5f);
        for (int i = 0; i < 4; ++i) {
            // The division turns a shift of up to 14 units into the -1 to 1 scale of `across`, so
            // a grove stays equally tight on any crag. Sinking the foot by 3 keeps trunks from
            // floating above the ridge.
            const Point foot = crag.At(across + s.Any(-14, 14) / crag.width * 2) + Point{0, 3};
            FarFir(s, foot, size * s.Any(0.6f, 1.2f), 0.75f * nearness);
        }
    }
}

}  // namespace

// Lays one wash per summit, with no texture or ink. The step is a share of area.height, so that
// height must be positive for the loop to advance. The last crags may spread past the right edge.
void FarRange(Scene& s, Rect area, float opacity) {
    for (float x = area.x; x < area.Right(); x += area.height * s.Any(0.35f, 0.9f)) {
        const float height = area.height * s.Any(0.45f, 1);
        const Crag crag{{x, area.Bottom()}, height * s.Any(1.5f, 2.8f), height, s.Any(1.3f, 2.1f), s.Any(0, 60)};
        s.canvas.Wash(Path::Line(crag.Contour(-1, 1), true), {.colour = kDistance,
                                                              .opacity = opacity * s.Any(0.6f, 1.2f),
                                                              .rim = 0.7f,
                                                              .mottle = 0.7f,
                                                              .fade = crag.Downward(0.1f, 0.95f)});
    }
}

void Mountain(Scene& s, Point foot, float width, float height, float nearness) {
    const Crag summit{foot, width * 0.72f, height, 2.2f, s.Any(0, 60)};
    PaintCrag(s, summit, nearness);
    PlantRim(s, summit, 2, 11, nearness);
    // Shoulders step down to either side, each in front of the last.
    const int shoulders = 3 + static_cast<int>(5 * nearness);
    float side = s.Chance(0.5f) ? 1 : -1;
    for (int i = 1; i <= shoulders; ++i, side = -side) {
        const float down = static_cast<float>(i) / shoulders;
        // `top` is how high the shoulder's summit stands above the foot of the mountain; it falls
        // with each step down.
        const float top = height * Lerp(0.88f, 0.26f, down) * s.Any(0.9f, 1.08f);
        // A high shoulder is cut short and hangs above the ground. With a height of 200 and `top`
        // at 170, it is 120 tall and its own foot sits 50 up; the mist and the lower shoulders
        // cover that foot.
        const float tall = std::min(top, height * 0.6f);
        const Point at = {foot.x + side * width * Lerp(0.1f, 0.33f, down) * s.Any(0.45f, 1.15f), foot.y - top + tall};
        const Crag shoulder{at, width * s.Any(0.34f, 0.52f), tall, s.Any(1.9f, 2.8f), s.Any(0, 60)};
        // Mist goes down before the shoulder, so it pales the rock behind and lets the new
        // silhouette stand out.
        s.canvas.Mist({at.x - shoulder.width * 0.75f, at.y - tall * 1.02f, shoulder.width * 1.5f, tall * 0.8f},
                      0.25f + 0.3f * down);
        PaintCrag(s, shoulder, nearness);
        PlantRim(s, shoulder, i % 2 + 1, 10 + 7 * down, nearness);
    }
    // Comes last to veil the feet, from 0.26 of the height above the base line to 0.16 below it.
    s.canvas.Mist({foot.x - width * 0.7f, foot.y - height * 0.26f, width * 1.4f, height * 0.42f}, 0.8f);
}

void Hill(Scene& s, Point foot, float width, float height, float nearness) {
    const Crag hill{foot, width, height, 2.1f, s.Any(0, 60), 0.45f};
    PaintCrag(s, hill, nearness);
    PlantRim(s, hill, static_cast<int>(width / 110) + 1, 18, nearness);
}

void Bluff(Scene& s, Point top, float width, float height, float nearness) {
    // The crest comes out about 4 above `top`, so a building stands slightly sunk. Half of `width`
    // is 0.48 on the scale of `across`, where the rock still has about 97% of its height.
    const Crag cliff{top + Point{0, height - 4}, width * 2.1f, height, 5.5f, s.Any(0, 60), 0.15f};
    PaintCrag(s, cliff, nearness);
    // Two flanking buttresses come first, then a lower one just right of centre in front of them.
    // The comparison with 0.2f is exact because it uses the same literal as the list.
    for (const float side : {-1.f, 1.f, 0.2f}) {
        const float tall = height * (side == 0.2f ? 0.55f : s.Any(0.7f, 0.9f));
        const Crag buttress{cliff.foot + Point{side * width * 0.62f, 0}, width * 1.3f, tall, 2.5f, s.Any(0, 60)};
        PaintCrag(s, buttress, nearness);
        PlantRim(s, buttress, 1, 16, nearness);
    }
}

void Rock(Scene& s, Point foot, float width, float height) {
    Points corners;
    for (int i = 0; i <= 6; ++i) {
        // Seven corners fan from -96 to 96 degrees, with 0 pointing up. The two end angles are not
        // jittered, so the rock keeps a flat base slightly below `foot`.
        const Point way = Heading(-96 + 32 * i + (i % 6 ? s.Any(-11, 11) : 0)) * s.Any(0.8f, 1.1f);
        corners.push_back(foot + Point{way.x * width / 2, way.y * height});
    }
    Points worn;
    // Points close to both ends of an edge cut off its corners, and the curve through all 21 then
    // looks weathered. The modulo joins the last corner to the first.
    for (size_t i = 0; i < corners.size(); ++i)
        for (const float share : {0.12f, 0.5f, 0.88f})
            worn.push_back(
                s.Near(Lerp(corners[i], corners[(i + 1) % corners.size()], share), width * 0.02f, height * 0.035f));
    const Path shape = Path::Curve(worn, true);
    const Fade down = {foot - Point{0, height}, foot - Point{0, height * 0.15f}};
    const float weight = 0.8f + std::sqrt(width) * 0.17f;
    s.canvas.Wash(shape, {.colour = Mix(s.tints.earth, kPaleInk, 0.5f),
                          .opacity = 0.6f,
                          .mottle = 0.9f,
                          .stray = 0.6f,
                          .shade = 0.6f,
                          .body = true});
    s.canvas.Wash(shape, {.colour = Mix(s.tints.summit, s.tints.slope, s.Snowy() ? 0 : 0.4f),
                          .opacity = s.Snowy() ? 1 : 0.6f,
                          .mottle = 0.9f,
                          .fade = down});
    // The first two strokes are narrow creases that start on the outline; the others are broad,
    // pale shading from further inside. A rock 45 wide gets seven in all.
    for (int i = 0; i < 2 + width / 9; ++i) {
        const Point from = Lerp(Along(corners, s.Any(0.2f, 0.9f)), foot, i < 2 ? 0 : s.Any(0.1f, 0.5f));
        const Point to = {from.x + (from.x - foot.x) * 0.15f - width * 0.08f, Lerp(from.y, foot.y, s.Any(0.5f, 0.95f))};
        s.canvas.Stroke(Path::Curve({from, s.Near(Lerp(from, to, 0.5f), width * 0.06f, 1), to}),
                        {.colour = kHillInk,
                         .width = i < 2 ? weight * 0.8f : width * 0.07f,
                         .opacity = i < 2 ? 0.6f : 0.22f,
                         .dry = 0.7f,
                         .taper = Taper::Tail});
    }
    s.canvas.Outline(shape, {.width = weight, .opacity = 0.8f, .dry = 0.45f});
    for (int i = 0; i < width / 9; ++i)
        s.Dab(s.Near(Along(corners, s.Any(0.2f, 0.7f)), 3, 3), {5, 1}, 2.6f, kHillInk, 0.75f);
}

void Rocks(Scene& s, Point foot, float size) {
    // Already holds the size as well as the direction, so the offsets below multiply it by a plain
    // share.
    const float side = s.Chance(0.5f) ? size : -size;
    s.Blot(foot + Point{0, size * 0.06f}, size * 0.95f, size * 0.12f, kSlate, 0.22f);
    // The smaller stones stand lower on the page and are painted later, which puts them in front.
    Rock(s, foot, size, size * 0.68f);
    Rock(s, foot + Point{side * 0.48f, size * 0.07f}, size * 0.6f, size * 0.34f);
    Rock(s, foot + Point{-side * 0.42f, size * 0.1f}, size * 0.34f, size * 0.2f);
    for (int i = 0; i < 3; ++i) Tuft(s, s.Near(foot + Point{0, size * 0.1f}, size * 0.7f, 2), 6 + size * 0.14f);
}

// A thread that comes out of a dark cleft, and two wider leaps below it.
void Waterfall(Scene& s, Point lip, float width, float drop) {
    const Point ledge = lip + Point{width * 0.9f, drop * 0.2f}, step = lip + Point{-width * 0.2f, drop * 0.46f};
    const Point pool = lip + Point{width * 0.2f, drop};
    const Fade down = {lip + Point{0, drop * 0.7f}, pool};
    // The dark cleft is laid first and is wider than the water, so the white leaps stand out
    // against it.
    s.canvas.Wash(Ribbon(Roughen(s, {lip - Point{0, 8}, ledge, step, pool}, 4),
                         [=](float t) { return width * (0.4f + 2.2f * std::sqrt(t)); }),
                  {.colour = kHillInk, .opacity = 0.42f, .mottle = 1.4f, .stray = 4, .soft = 3, .fade = down});
    float girth = width * 0.3f;
    for (const auto& [top, bottom] : {std::pair{lip, ledge}, {ledge, step}, {step, pool}}) {
        // The middle point already lies above the landing place, so the water shoots sideways and
        // then drops straight. Starting 2 higher hides the joint with the leap before.
        const Points leap = Roughen(s, {top - Point{0, 2}, {bottom.x, top.y + width * 1.3f}, bottom}, 1);
        // Copies `girth`, so the radius belongs to this leap although `girth` grows at the end of
        // the turn.
        const auto radius = [=](float t) { return girth * (0.45f + 0.75f * std::sqrt(t)); };
        s.canvas.Wash(Ribbon(leap, radius),
                      {.colour = kWhite, .opacity = 0.9f, .rim = 0, .stray = 0.8f, .body = true, .fade = down});
        for (int i = 0; i < girth * 1.3f; ++i) {
            // At most 0.6, so that adding 0.35 still ends within the leap.
            const float share = s.Any(0.15f, 0.6f);
            const Point aside = {s.Any(-0.9f, 0.9f) * radius(share), 0};
            s.Line(Path::Line({Along(leap, share) + aside, Along(leap, share + 0.35f) + aside * 1.2f}), 0.8f, 0.5f,
                   kIndigo);
        }
        // The three leaps start from 0.3, 0.51 and 0.87 of `width`.
        girth *= 1.7f;
    }
    s.canvas.Mist({pool.x - width * 4, pool.y - drop * 0.22f, width * 8, drop * 0.36f}, 0.9f, kWhite);
}

}  // namespace jichuan::art
