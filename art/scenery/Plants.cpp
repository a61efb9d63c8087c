/*
 * Paints trees, bamboo, flowers and undergrowth as brush marks on a scene. Branching trees work in
 * two stages: Branch draws the wood and collects buds, then Dress covers those points with leaves,
 * blossom or fruit, so the foliage follows the twigs. Pine and Willow lay out their own trunks but
 * share Wood for the limbs, while Bush feeds made-up buds straight to Leaf. Marks cover those made
 * before them, so limbs go down before the trunk and foliage comes last. Sizes are mostly shares
 * of the plant's height, and the variety comes from the Scene's random draws.
 */
#include "scenery/Plants.h"

#include <algorithm>

namespace jichuan::art {
namespace {

constexpr Colour kNeedleInk = Hex(0x243830);
constexpr Colour kBark = Hex(0x7a5c44);
constexpr Colour kRose = Hex(0xd9787a);

// Thick wood is outlined and washed; a twig is a single stroke.
void Wood(Scene& s, const Points& line, float from, float to) {
    if (from < 2.2f) {
        s.canvas.Stroke(Path::Line(line),
                        {.colour = Mix(kInk, kBark, 0.3f), .width = from * 2, .opacity = 0.85f, .taper = Taper::Tail});
        return;
    }
    const float seed = s.Any(0, 60);
    // The noise swells and pinches the limb like knotted bark; the seed gives each limb its own
    // pattern.
    const auto radius = [=](float t) { return Lerp(from, to, std::pow(t, 0.7f)) * (1 + 0.22f * Noise(t * 9, seed)); };
    const Path limb = Ribbon(line, radius);
    s.canvas.Wash(
        limb,
        {.colour = kBark, .opacity = 0.72f, .rim = 0.8f, .mottle = 1, .stray = 0.5f, .shade = 0.6f, .body = true});
    const Points& edge = limb.contours.front().points;
    // Relies on Ribbon listing one side of the limb first, with as many points as `line`, and then
    // the other. Inking the sides apart leaves the ends open, so no line cuts across a fork.
    const auto half = edge.begin() + line.size();
    // The first side is inked more heavily, which rounds the limb: 1.84 against 1.6 for a radius
    // of 6.
    s.Line(Path::Line({edge.begin(), half}), 1 + from * 0.14f, 0.85f);
    s.Line(Path::Line({half, edge.end()}), 1 + from * 0.1f, 0.85f);
    // Short bark marks along the grain, more on long or thick wood. Scaling the offset by the
    // local radius keeps their starting points off the edges.
    for (size_t i = 0; i < line.size() * from / 9; ++i) {
        const float share = s.Any(0, 0.92f);
        const Point aside = {s.Any(-0.7f, 0.7f) * radius(share), 0};
        const Point start = Along(line, share) + aside, end = Along(line, share + 2.5f / line.size()) + aside;
        s.Flick(start, end, s.Any(-2, 2), 1.2f, kInk, 0.45f);
    }
}

// A flat cushion of needles: wet colour first, then fans of ink.
void NeedlePad(Scene& s, Point centre, float radius) {
    // Needles scale with the pad between limits, so small pads stay legible and large ones do not
    // look coarse.
    const float needle = std::clamp(radius * 0.42f, 5.f, 15.f);
    s.Blot(centre - Point{0, needle * 0.3f}, radius * 1.1f, radius * 0.36f, Hex(0x5c8a74), 0.5f);
    s.Blot(centre + Point{0, radius * 0.06f}, radius * 0.85f, radius * 0.18f, kNeedleInk, 0.35f);
    // Covers the area evenly. Between the limits the count is steady at 15 fans; a radius of 50
    // has its needles capped at 15 and takes 29 fans instead.
    for (int fan = 0; fan < 2.6f * radius * radius / (needle * needle); ++fan) {
        const Point heart = s.Near(centre + Point{0, needle * 0.2f}, radius * 0.9f, radius * 0.22f);
        // Fans lean outward by up to about 22 degrees at the rim, so the pad spreads from its
        // middle.
        const float tilt = (heart.x - centre.x) / radius * 22, opacity = s.Any(0.4f, 0.85f);
        // Nine needles from -78 to 78 degrees; the limit of 80 admits the last one.
        for (float degrees = -78; degrees < 80; degrees += 19.5f)
            s.Flick(heart, heart + Heading(degrees + tilt) * (needle * s.Any(0.8f, 1.1f)), 0, 1, kNeedleInk, opacity);
    }
    if (!s.Snowy()) return;
    // Snow comes after the needles. The outer patches sit lower than the middle one, which makes a
    // domed cap.
    for (const float side : {-0.66f, 0.6f, -0.3f, 0.28f, 0.f})
        s.canvas.Wash(
            Path::Ellipse(s.Near(centre + Point{side * radius, -needle * (0.9f - std::abs(side) * 0.9f)}, 3, 2),
                          radius * 0.32f, radius * 0.16f),
            {.colour = kSnow, .opacity = 1, .rim = 0, .mottle = 0.1f, .stray = 2.5f});
}

// Start, direction, length and thickness of one branch still to be drawn; 0 degrees points up and
// positive angles lean right.
struct Limb {
    Point root;
    float degrees;
    float length;
    float radius;
};

// Forks `depth` more times, and notes the places along the outer twigs where leaves may grow.
void Branch(Scene& s, Limb limb, int depth, Points& buds) {
    const float kink = s.Any(-22, 22);
    // The limb bends one way and then back by the same angle, so it looks crooked but still heads
    // in its given direction.
    const Point elbow = limb.root + Heading(limb.degrees + kink) * (limb.length * 0.5f);
    const Point tip = elbow + Heading(limb.degrees - kink) * (limb.length * 0.5f);
    const Points line = Roughen(s, {limb.root, elbow, tip}, limb.length * 0.04f);
    // Children are drawn before the parent's own wood, so the thicker limb covers the places where
    // they join.
    if (depth > 0) {
        // The stronger child turns a little to one side and the weaker one further to the other,
        // so the fork stays balanced.
        const float side = s.Chance(0.5f) ? 1 : -1;
        Branch(s, {Along(line, 0.94f), limb.degrees + side * s.Any(10, 30), limb.length * 0.76f, limb.radius * 0.64f},
               depth - 1, buds);
        Branch(s, {Along(line, 0.85f), limb.degrees - side * s.Any(28, 52), limb.length * 0.72f, limb.radius * 0.54f},
               depth - 1, buds);
        // An occasional side shoot starts lower and loses two levels at once. The clamp keeps it
        // at 0, which draws a twig that does not fork.
        if (s.Chance(0.6f))
            Branch(s, {Along(line, 0.6f), limb.degrees + side * s.Any(45, 70), limb.length * 0.6f, limb.radius * 0.36f},
                   std::max(0, depth - 2), buds);
    }
    Wood(s, line, std::max(limb.radius, 0.6f), limb.radius * 0.6f);
    // Snow settles on forking limbs that run well sideways, not on steep ones or end twigs. It is
    // shifted up by the radius to lie on the upper edge.
    if (s.Snowy() && depth > 0 && std::abs(tip.x - limb.root.x) > limb.length * 0.45f)
        s.Line(Path::Line(line).Transformed(Transform::Shift({0, -limb.radius - 1})), 2 + limb.radius, 1, kSnow);
    // The last two levels carry buds. A limb at depth 1 adds its own and one from each child, so
    // three or four in all.
    if (depth < 2) buds.push_back(Along(line, depth ? 0.6f : 0.8f));
}

void Flower(Scene& s, Point at, float radius, Colour colour) {
    // Five petals repeat every 72 degrees, so a larger turn would give nothing new.
    const float turn = s.Any(0, 72);
    for (int petal = 0; petal < 5; ++petal)
        s.Dot(at + Heading(turn + 72 * petal) * (radius * 0.58f), radius * 0.48f, colour, 0.8f);
    s.Dot(at, radius * 0.22f, kGamboge, 1);
}

void Bloom(Scene& s, const Points& buds, float spread, Colour pale, Colour deep, int each) {
    for (const Point bud : buds)
        for (int i = 0; i < each; ++i) {
            const Point at = s.Near(bud, spread, spread * 0.75f);
            const Colour colour = Mix(pale, deep, s.Any(0, 1));
            // In wide clumps one mark in three is a full flower, so 12 marks give four flowers and
            // eight dots. In tight clumps petals would blur, and dots stand for them.
            if (spread > 14 && i % 3 == 0)
                Flower(s, at, std::min(8.f, spread * s.Any(0.22f, 0.34f)), colour);
            else
                s.Dot(at, s.Any(1.1f, 2.5f), colour);
        }
}

// Lit from above: pale dabs on top of each clump, dark ones below.
void Leaf(Scene& s, const Points& buds, float spread, Colour light, Colour dark) {
    // The leaf size is limited, and the count below makes up for it: a spread of 10 to 22.5 takes
    // 22 leaves per bud, a spread of 8 takes 14.
    const float size = std::clamp(spread * 0.4f, 4.f, 9.f);
    // All the soft patches come before any leaf, so one clump's wash cannot dull the leaves of its
    // neighbour.
    for (const Point bud : buds) s.Blot(bud, spread * 1.15f, spread * 0.8f, Mix(light, dark, s.Any(0, 0.5f)), 0.42f);
    for (const Point bud : buds)
        for (int i = 0; i < 3.4f * spread * spread / (size * size); ++i) {
            const Point at = s.Near(bud, spread * 1.1f, spread * 0.8f);
            // Leaves below the bud score higher and so come out darker; the random part breaks up
            // the border between light and dark.
            const float depth = std::clamp(0.45f + (at.y - bud.y) / spread * 0.5f + s.Any(-0.3f, 0.3f), 0.f, 1.f);
            // Leaves hang down and turn outward: one a full spread to the right points near 130
            // degrees, one to the left near 230.
            const Point along = Heading(180 - (at.x - bud.x) / spread * 50 + s.Any(-30, 30)) * size;
            // One leaf in nine is mixed with ink to give the clump depth.
            s.Dab(at, along, size * 0.48f, Mix(Mix(light, dark, depth), kInk, i % 9 ? 0 : 0.45f), 0.72f);
        }
}

// Leaves take their colours from the scene's tints, while the other crowns use fixed ones. Bare
// adds nothing, so the branches stay as Branch left them.
void Dress(Scene& s, const Points& buds, float spread, Crown crown) {
    switch (crown) {
    case Crown::Leaves: return Leaf(s, buds, spread, s.tints.grass, Mix(s.tints.leaf, kNeedleInk, 0.55f));
    case Crown::Maple: return Leaf(s, buds, spread, Hex(0xeea44e), Hex(0xb23c28));
    case Crown::Blossom:
        for (const Point bud : buds) s.Blot(bud, spread * 1.15f, spread * 0.85f, kPeach, 0.2f);
        return Bloom(s, buds, spread, Hex(0xfde6dc), kRose, 12);
    case Crown::Plum: return Bloom(s, buds, spread * 0.8f, kRose, Hex(0xb92f2a), 4);
    case Crown::Persimmons:
        Leaf(s, buds, spread * 0.8f, kGamboge, Hex(0x8f7a3a));
        // One fruit per bud, painted over the leaves and then capped with a dark dab at the top.
        for (const Point bud : buds) {
            const Point at = s.Near(bud, spread, spread);
            const float radius = 1.8f + spread * 0.16f;
            s.Solid(Path::Ellipse(at, radius, radius * 0.88f), Hex(0xe8692a), 0.95f, 0.7f);
            s.Dab(at - Point{0, radius * 0.8f}, {radius * 1.3f, 0}, radius * 0.45f, kInk);
        }
        return;
    case Crown::Bare: return;
    }
}

// Three or four blades from one point, hanging like the strokes of 个.
void BambooLeaves(Scene& s, Point at, float size, float degrees, Colour colour, float opacity) {
    for (const float fan : {-42.f, -4.f, 36.f, 75.f}) {
        // Each blade may be dropped, which leaves 3.2 on average and sometimes fewer than three.
        if (s.Chance(0.2f)) continue;
        const Point way = Heading(degrees + fan + s.Any(-12, 12));
        const Point blade = way * (size * s.Any(0.7f, 1.15f));
        // Centring the dab a little past the middle leaves a small gap at the joint.
        s.Dab(at + blade * 0.58f, blade, size * 0.17f, colour, opacity);
    }
}

}  // namespace

void Pine(Scene& s, Point foot, float height, float lean) {
    // `up` is a share of the height and `aside` a sideways share of it, so the whole tree scales
    // together. The lean grows with `up`.
    const auto at = [&](float aside, float up) { return foot + Point{(lean * up + aside) * height, -up * height}; };
    const float twist = s.Any(0.025f, 0.075f) * (s.Chance(0.5f) ? 1 : -1);
    const Points trunk = Roughen(
        s, {foot, at(twist, 0.28f), at(-twist * 0.7f, 0.58f), at(twist * 0.6f, 0.8f), at(0, 0.95f)}, height * 0.014f);
    // Pads are collected first and painted at the end, so the needles lie over all the wood. The
    // first one crowns the trunk.
    std::vector<std::pair<Point, float>> pads = {{trunk.back(), height * 0.12f}};
    float side = lean < 0 ? -1 : 1;
    for (float up = 0.46f; up < 0.95f; up += s.Any(0.07f, 0.12f), side = -side) {
        // Boughs shorten towards the top, from about 0.37 of the height at 0.46 to 0.17 near the
        // tip, before the variation. Those on the side of the lean are longer; with no lean at
        // all, every bough takes the shorter factor of 0.8.
        const float reach = height * (0.56f - 0.42f * up) * s.Any(0.8f, 1.15f) * (side * lean > 0 ? 1.15f : 0.8f);
        const Point root = Along(trunk, up);
        const Points bough = Roughen(s,
                                     {root, root + Point{side * 0.35f, -0.08f} * reach,
                                      root + Point{side * 0.7f, 0.1f} * reach, root + Point{side, 0.08f} * reach},
                                     height * 0.012f);
        Wood(s, bough, height * 0.013f * (1.5f - up), 0.6f);
        pads.push_back({bough.back() - Point{0, height * 0.012f}, height * s.Any(0.085f, 0.115f)});
        // A long bough would show bare wood along its middle, so it gets a second pad there.
        if (reach > height * 0.18f) pads.push_back({Along(bough, 0.52f) - Point{0, height * 0.04f}, height * 0.085f});
    }
    // Painted after the boughs to cover their roots.
    Wood(s, trunk, height * 0.036f, height * 0.007f);
    for (const auto& [centre, radius] : pads) NeedlePad(s, centre, radius);
    for (const float aside : {-0.04f, 0.04f}) Tuft(s, at(aside, -0.005f), 5 + height * 0.035f);
}

void Tree(Scene& s, Point foot, float height, Crown crown, float lean) {
    Points buds;
    s.Blot(foot, height * 0.22f, height * 0.03f, kSlate, 0.2f);
    // Above 150 the tree forks one level deeper. More buds then share the crown, so the spread
    // below drops: 15 for a height of 200, against 16.5 for 150.
    Branch(s, {foot, lean * 60, height * 0.36f, height * 0.034f}, height > 150 ? 4 : 3, buds);
    Dress(s, buds, height * (height > 150 ? 0.075f : 0.11f), crown);
    Tuft(s, foot + Point{0, 2}, 5 + height * 0.04f);
}

void Bough(Scene& s, Point root, float length, float degrees, Crown crown) {
    Points buds;
    Branch(s, {root, degrees, length * 0.4f, length * 0.022f}, 3, buds);
    // The floor of 18 keeps clumps full on boughs shorter than about 212.
    Dress(s, buds, std::max(18.f, length * 0.085f), crown);
}

void Willow(Scene& s, Point foot, float height, float lean) {
    const Point fork = foot + Point{lean * height, -height * 0.46f};
    // The middle of the trunk is pulled back against the lean, which gives it a bow.
    const Points trunk =
        Roughen(s, {foot, Lerp(foot, fork, 0.5f) - Point{lean * height * 0.3f, 0}, fork}, height * 0.02f);
    Points heads;
    for (const float degrees : {-52.f, 48.f, -20.f, 16.f}) {
        // Steeper limbs are longer and start nearer the fork: at 16 degrees about 0.47 of the
        // height before the variation, at 52 about 0.34.
        const float length = height * (0.52f - std::abs(degrees) * 0.0034f) * s.Any(0.8f, 1.05f);
        const Point root = Along(trunk, 1 - std::abs(degrees) * 0.003f),
                    head = root + Heading(degrees + lean * 60) * length;
        const Points limb = Roughen(s, {root, s.Near(Lerp(root, head, 0.5f), length * 0.14f, 2), head}, 4);
        Wood(s, limb, height * 0.016f, height * 0.002f);
        // Two hanging points per limb, its tip and a place further in, make eight curtains.
        heads.insert(heads.end(), {head, Along(limb, 0.72f)});
    }
    Wood(s, trunk, height * 0.045f, height * 0.02f);
    for (const Point head : heads)
        s.Blot(head + Point{0, height * 0.11f}, height * 0.12f, height * 0.17f, s.tints.grass, 0.26f);
    for (const Point head : heads)
        for (int i = 0; i < 4 + height / 36; ++i) {
            // Threads spread away from the fork, so the crown opens like an umbrella.
            const float out = s.Any(-0.13f, 0.13f) * height + (head.x - fork.x) * 0.15f,
                        drop = height * s.Any(0.18f, 0.52f);
            const Point crest = head + Point{out * 0.5f, -height * s.Any(0, 0.06f)};
            // The thread rises over a crest before it falls, and the term in `drop` lets longer
            // threads drift further right.
            const Points thread = Roughen(
                s, {head, crest, head + Point{out, drop * 0.25f}, head + Point{out * 1.15f + drop * 0.09f, drop}}, 1);
            const Colour colour = Mix(s.tints.grass, Mix(s.tints.leaf, kNeedleInk, 0.4f), s.Any(0, 1));
            s.Line(Path::Line(thread), 0.7f, 0.5f, Mix(colour, kInk, 0.4f));
            // The first three points are skipped, so the arched top stays bare.
            for (size_t k = 3; k < thread.size(); k += 2) {
                const Point leaf = Heading(s.Any(150, 205)) * 8;
                s.Dab(thread[k] + leaf * 0.5f, leaf, 2, colour, s.Any(0.35f, 0.8f));
            }
        }
    Tuft(s, foot + Point{0, 3}, 6 + height * 0.04f);
}

void Bamboo(Scene& s, Point foot, float height, int canes, float nearness) {
    for (int cane = 0; cane < canes; ++cane) {
        // Later canes are darker and stand in front. With four canes and nearness 1, the depth
        // runs 0.59, 0.73, 0.86 and 1.
        const float depth = nearness * Lerp(0.45f, 1, (cane + 1.f) / canes), tall = height * s.Any(0.7f, 1);
        const Point root = s.Near(foot, canes * height * 0.022f, 4);
        // A cane rooted off centre leans away from the clump, so the group fans out.
        const float sway = (root.x - foot.x) * 1.2f + s.Any(-0.1f, 0.1f) * tall;
        const Colour colour = Mix(Hex(0x86ad8a), Hex(0x2c5440), depth);
        // Squaring `up` keeps the foot upright and puts most of the bend near the top.
        const auto at = [&](float up) { return root + Point{sway * up * up, -tall * up}; };
        // Ten joints. The limit of 0.99 guards against rounding: the summed steps may come out
        // just under 1 and would add an eleventh.
        for (float up = 0; up < 0.99f; up += 0.1f) {
            const float girth = height * 0.019f * (1.1f - up * 0.8f);
            // Each stroke stops short of the next, and the dark dab after it marks the node in
            // that gap.
            s.canvas.Stroke(Path::Line({at(up + 0.005f), at(up + 0.096f)}), {.colour = Mix(colour, kMoss, 0.5f),
                                                                             .width = girth,
                                                                             .opacity = 0.3f + 0.6f * depth,
                                                                             .dry = 0.35f,
                                                                             .taper = Taper::None,
                                                                             .wobble = 0.3f});
            s.Dab(at(up + 0.1f), {girth * 1.7f, 0}, 1.6f, kNeedleInk, depth * 0.8f);
            // The lowest part stays bare; twigs start from the joint at 0.4.
            if (up < 0.35f) continue;
            const float side = s.Chance(0.5f) ? 1 : -1, size = std::min(34.f, 7 + height * 0.065f);
            const Point tip = at(up + 0.1f) + Point{side * s.Any(0.6f, 1.7f), -0.5f} * size;
            s.Flick(at(up + 0.1f), tip, -side * 3, 1.1f, colour, depth);
            // The outer spray points down and away from the cane, towards 120 degrees on the right
            // and 210 on the left.
            BambooLeaves(s, tip, size, 165 - side * 45, colour, 0.25f + 0.6f * depth);
            BambooLeaves(s, Lerp(at(up + 0.1f), tip, 0.35f), size, 165 + side * 20, colour, 0.2f + 0.55f * depth);
        }
    }
}

void FarFir(Scene& s, Point foot, float height, float opacity) {
    s.Flick(foot, foot - Point{0, height}, 0, 1.1f, kNeedleInk, opacity);
    // Tiers stay at least 2.6 units apart, so a tiny fir does not turn into a blot: a height of 11
    // gets three dabs, one of 40 gets six. They narrow towards the tip.
    for (float up = 0.3f; up < 0.95f; up += std::max(0.11f, 2.6f / height))
        s.Dab(foot - Point{0, height * up}, {height * 0.62f * (1.12f - up), s.Any(-1, 1)}, 1.4f + height * 0.05f,
              Hex(0x33544a), opacity * 0.85f);
}

void Grove(Scene& s, Rect area, Colour colour, float opacity) {
    const float seed = s.Any(0, 60);
    // The step is a share of area.height, which must be positive for the row to advance.
    for (float x = area.x; x < area.Right(); x += area.height * s.Any(0.08f, 0.3f)) {
        // Trees stand in clumps, tallest in the middle of each.
        const float thicket = 0.62f + 0.75f * Noise(x / area.height / 1.7f, seed);
        // Low noise leaves a clearing. The same value sets the height of the trees, so they shrink
        // towards the gaps.
        if (thicket < 0.42f) continue;
        const float tall = area.height * std::min(thicket, 1.15f) * s.Any(0.55f, 1.1f),
                    strength = opacity * s.Any(0.55f, 1.15f);
        const Point foot = {x, area.Bottom() + s.Any(0, 4)}, crown = foot - Point{0, tall * 0.56f};
        const Colour tone = Mix(colour, s.tints.summit, s.Any(0, 0.4f));
        s.Blot(foot - Point{0, tall * 0.14f}, tall * 0.6f, tall * 0.2f, s.Snowy() ? kSlate : tone, strength * 0.3f);
        // Firs take over in snow, nine trees in ten, and the rest of the loop then draws the few
        // leafy ones.
        if (s.Chance(s.Snowy() ? 0.9f : 0.14f)) {
            FarFir(s, foot, tall, strength);
            continue;
        }
        s.Flick(foot, s.Near(crown, 5, 3), 2, 1 + tall * 0.025f, kInk, strength);
        for (int clump = 0; clump < 3; ++clump) {
            const Point heart = s.Near(crown, tall * 0.24f, tall * 0.28f);
            s.Blot(heart, tall * 0.28f, tall * 0.19f, tone, strength * 0.55f);
            for (int i = 0; i < tall * 0.25f; ++i) {
                const Point at = s.Near(heart, tall * 0.28f, tall * 0.18f);
                // Dabs below the heart of a clump are darker, which suggests light from above.
                s.Dab(at, {5, s.Any(-1.5f, 1.5f)}, 2.8f, Mix(tone, kNeedleInk, at.y > heart.y ? 0.45f : 0.1f),
                      strength * 0.7f);
            }
        }
    }
}

void Bush(Scene& s, Point foot, float width, Colour colour) {
    Points buds;
    for (const float degrees : {0.f, -35.f, 32.f, -72.f, 70.f, -20.f, 40.f}) {
        // The first five directions shape the outline; the last two reach half as far and fill the
        // middle.
        const Point way = Heading(degrees) * (width * s.Any(0.2f, 0.38f) * (buds.size() < 5 ? 1 : 0.5f));
        buds.push_back(foot + Point{way.x, way.y * 0.85f});
    }
    Leaf(s, buds, width * 0.19f, Mix(colour, kGamboge, 0.2f), Mix(colour, kNeedleInk, 0.7f));
}

void Vine(Scene& s, const Points& course) {
    const Points stem = Roughen(s, course, 7);
    s.Line(Path::Line(stem), 1.8f, 0.85f, kNeedleInk);
    for (size_t i = 0; i < stem.size(); i += 3) {
        const Point at = s.Near(stem[i], 8, 11);
        // With `i` a multiple of 3, this holds at 9, 27, 45 and so on, one leaf place in six. The
        // hanging shape is drawn before the leaf, which then covers the top of its stalk.
        if (i % 18 == 9) {
            s.Rule(at, at + Point{0, 16});
            s.Solid(Path::Parse("M0 0C5 0 5 6 3 8C11 12 8 22 0 22C-8 22-11 12-3 8C-5 6-5 0 0 0Z")
                        .Transformed(Transform::Shift(at + Point{0, 15})),
                    kGamboge, 0.9f, 1);
        }
        const Colour colour = Mix(s.tints.leaf, kNeedleInk, s.Any(0, 0.55f));
        const float turn = s.Any(120, 240), size = s.Any(9, 14);
        // The middle lobe comes last and overlaps the two side ones.
        for (const float lobe : {-52.f, 52.f, 0.f})
            s.Dab(at + Heading(turn + lobe) * (size * 0.4f), Heading(turn + lobe) * size, size * 0.62f, colour, 0.85f);
    }
}

void Tuft(Scene& s, Point foot, float height) {
    const Colour colour = s.Snowy() ? kBark : Mix(s.tints.leaf, kInk, s.Any(0.2f, 0.7f));
    for (int blade = -2; blade <= 2; ++blade) {
        // Five blades fan out from the foot. The uneven jitter tips the tuft slightly to the
        // right, as if in a breeze.
        const Point way = Heading(blade * 19 + s.Any(-9, 16));
        const Point root = foot + Point{blade * 1.2f, 0};
        s.Flick(root, root + way * (height * s.Any(0.5f, 1.15f)), -blade * height * 0.04f, 1.2f, colour, 0.7f);
    }
}

void Flowers(Scene& s, Rect area, int count, Colour colour) {
    for (int i = 0; i < count; ++i) {
        const Point foot = s.Inside(area);
        Tuft(s, foot, 11);
        for (int head = 0; head < 3; ++head) {
            const Point at = s.Near(foot - Point{0, 12}, 9, 5);
            Flower(s, at, s.Any(2.2f, 3.6f), colour);
        }
    }
}

void Reeds(Scene& s, Point foot, float height, int count) {
    for (int i = 0; i < count; ++i) {
        // The stand widens with the count, so the reeds stay about equally dense.
        const Point root = s.Near(foot, count * 3.f, 4);
        const Point tip = root + Point{s.Any(-0.1f, 0.35f), -s.Any(0.55f, 1)} * height;
        const Colour colour = Mix(s.tints.leaf, kInk, s.Any(0.1f, 0.6f));
        s.Flick(root, tip, -height * 0.06f, 1.6f, colour);
        for (const float side : {-1.f, 1.f}) {
            const Point joint = Lerp(root, tip, s.Any(0.2f, 0.6f)) - Point{height * 0.05f, 0};
            s.Flick(joint, joint + Point{side * 0.26f, -0.14f} * height, -side * height * 0.05f, 2.4f, colour, 0.6f);
        }
        // Reeds with an even index carry a plume, so five reeds show three.
        if (i % 2) continue;
        for (int wisp = 0; wisp < 7; ++wisp)
            s.Flick(tip + Point{0, wisp * 1.2f}, s.Near(tip + Point{height * 0.14f, 0}, 4, 7), -3, 1.8f, kOchre, 0.6f);
    }
}

void Lotuses(Scene& s, Rect area, int count, float size) {
    for (int i = 0; i < count; ++i) {
        // Pads run from the far edge to the near one, growing from 0.6 to 1.1 of `size`, so nearer
        // pads overlap those behind.
        const float share = (i + 0.5f) / count, radius = size * Lerp(0.6f, 1.1f, share) * s.Any(0.7f, 1.1f);
        const Point foot = {s.Any(area.x, area.Right()), area.y + area.height * share};
        // One pad in three is lifted on its stalk; the others lie on the water.
        const Point heart = foot - Point{0, i % 3 ? 0 : radius * 0.9f};
        s.Flick(heart, foot + Point{2, 2}, 2, 1.6f, kPine);
        Points rim;
        for (float degrees = 0; degrees < 360; degrees += 30) {
            const Point way = Heading(degrees) * (radius * s.Any(0.85f, 1.1f));
            // Flattened to 0.4 because the pad is seen at a slant.
            rim.push_back(heart + Point{way.x, way.y * 0.4f});
        }
        s.Solid(Path::Curve(rim, true), Mix(kMoss, Hex(0x3f7a62), s.Any(0.2f, 1)), 0.75f, 0.9f);
        for (const Point edge : rim) s.Flick(heart, Lerp(heart, edge, 0.9f), 1, 0.8f, kNeedleInk, 0.45f);
        // Picks the third pad, the seventh and so on, so fewer than three pads give no flower.
        if (i % 4 != 2) continue;
        const Point cup = foot + Point{radius * 0.5f, -radius * 1.5f};
        s.Flick(cup, foot, 2, 1.8f, kPine);
        for (const float degrees : {-70.f, 70.f, -36.f, 36.f, 0.f}) {
            const Point petal = Heading(degrees) * (radius * 0.72f);
            s.Dab(cup + petal * 0.5f, petal, radius * 0.36f, kRose, 0.95f);
            // The pale dab is shorter and sits nearer the base, so a rose tip and edge remain
            // around it.
            s.Dab(cup + petal * 0.42f, petal * 0.8f, radius * 0.27f, Hex(0xfbdcd6), 0.9f);
        }
    }
}

void HerbBed(Scene& s, Rect area) {
    for (float y = area.y; y < area.Bottom(); y += 19) {
        // Each row starts 13.3 further left than the one above, which slants the bed. It therefore
        // reaches past the left edge of `area`.
        const float left = area.x - (y - area.y) * 0.7f;
        s.canvas.Stroke(Path::Line({{left - 10, y}, {left + area.width + 10, y}}),
                        {.colour = kUmber, .width = 14, .opacity = 0.42f, .dry = 0.5f});
        const Colour colour = Mix(s.tints.leaf, kPine, s.Any(0, 1));
        // Chosen once per row, so a row blooms as a whole or not at all.
        const bool flowering = s.Chance(0.4f);
        for (float x = left + 6; x < left + area.width; x += s.Any(15, 22)) {
            for (const float degrees : {-62.f, -24.f, 20.f, 60.f}) {
                const Point leaf = Heading(degrees) * s.Any(9, 15);
                s.Dab(Point{x, y} + leaf * 0.5f, leaf, 4.6f, colour, 0.85f);
            }
            if (flowering) Flower(s, {x, y - 14}, 3.4f, kGamboge);
        }
    }
}

}  // namespace jichuan::art
