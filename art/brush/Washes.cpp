// Everything that is laid on wet: washes, glows, mist, and the paper itself.
#include <array>

#include "brush/Shading.h"

namespace jichuan::art {
namespace {

constexpr Colour kShadow = Hex(0xcfc6d2);
// Nearly a unit vector, pointing down and to the right, so light falls from the upper left.
constexpr Point kAwayFromLight{0.55f, 0.83f};

// A pigment's colour at every thickness: white at 0, the colour itself at 1, deeper and richer beyond.
class Thickness {
public:
    explicit Thickness(Colour colour) {
        for (int i = 0; i < kSteps; ++i) {
            const float depth = kDeepest * i / kSteps;
            // Each layer of pigment filters the light again, so thickness is an exponent: a
            // channel of 0.5 becomes 0.25 at depth 2. The floor of 0.02 is there because 0 would
            // stay black in even the thinnest layer.
            auto layered = [depth](float channel) { return std::pow(std::max(channel, 0.02f), depth); };
            colours[i] = {layered(colour.r), layered(colour.g), layered(colour.b)};
        }
    }

    Colour operator()(float depth) const {
        // Entries are 0.0125 apart, which puts depth 1 at entry 80. Depths outside the table take
        // its first or last colour.
        return colours[std::clamp(static_cast<int>(depth * kSteps / kDeepest), 0, kSteps - 1)];
    }

private:
    static constexpr int kSteps = 192;
    static constexpr float kDeepest = 2.4f;
    std::array<Colour, kSteps> colours;
};

Path Strayed(Path shape, float distance, float seed) {
    if (distance <= 0) return shape;
    const float pace = 1 / (10 + 9 * distance);
    for (Contour& contour : shape.contours) {
        contour.closed = true;
        // Noise moves only the points, so a long straight edge needs new ones every 2 pixels
        // before it can waver.
        contour.points = Resample(contour, 2);
        for (Point& p : contour.points) {
            p = p + Point{Fractal(p.x * pace + seed, p.y * pace, 4), Fractal(p.x * pace, p.y * pace + seed, 4)} *
                        (1.5f * distance);
        }
    }
    return shape;
}

// How thickly a wash dried at a pixel, about 0. Where it dried in stages there are tide lines.
float Mottle(int x, int y, float size, float seed) {
    const float cloud = Fractal(x / size + seed, y / size - seed, 4);
    const float tide = Fractal(0.7f * x / size - seed, 0.7f * y / size + seed, 5) - 0.12f;
    // Climbs steeply as `tide` passes 0, then sinks to half by 0.16, which leaves a crisp line
    // with a softer pool behind it.
    const float pool = Ease(0, 0.025f, tide) * (0.5f + 0.5f * Ease(0.16f, 0, tide));
    return 0.5f * cloud + 0.2f * pool + 0.17f * Tooth(x, y) - 0.05f;
}

float Strength(const std::optional<Fade>& fade, int x, int y) {
    if (!fade) return 1;
    const Point span = fade->to - fade->from;
    // 0 at `from` and 1 at `to`; the small addend covers a fade whose two ends coincide.
    const float along = (Point{1.f * x, 1.f * y} - fade->from).Dot(span) / (span.Dot(span) + 1e-6f);
    // The noise can shift `along` by only about 0.16, so before -0.2 the strength is full anyway
    // and the noise need not be worked out.
    return along <= -0.2f ? 1 : Ease(1, 0, along + 0.14f * Fractal(x / 110.f, y / 45.f, 2));
}

// 0 at the centre of the ellipse that fills `area`, 1 on its edge.
float Remoteness(Rect area, int x, int y) {
    const Point offset = Point{x + 0.5f, y + 0.5f} - area.Centre();
    // At the edge the offset is half the width or height, hence the doubling. The corners of
    // `area` come to about 1.41.
    return 2 * Point{offset.x / area.width, offset.y / area.height}.Length();
}

}  // namespace

void Canvas::Wash(const Path& shape, const Pigment& pigment) {
    // The seed is drawn before the early return, so a wash outside the window still uses up its
    // number.
    const float seed = random.Between(0, 64), zoom = state.transform.Magnification();
    const float soft = pigment.soft * zoom, rimWidth = std::clamp(3.5f * zoom, 2.f, 7.f);
    const Path placed = shape.Transformed(state.transform);
    const Rect bounds = placed.Bounds();
    // The shading reaches inwards by 15% of the shape's smaller side: 30 pixels for a girth of
    // 200.
    const float girth = std::min(bounds.width, bounds.height), turn = pigment.shade > 0 ? 0.15f * girth : 0;
    const float margin = 2 * pigment.stray * zoom + soft + 3;
    // Reaches past the window, so that blurs and shifted lookups near its border still see the
    // shape beyond. `Shade` crops the area back to the window.
    const Rect area = Overlap(bounds.Grown(margin + turn), state.window.Grown(soft + rimWidth + 2 * turn + 2));
    if (Overlap(bounds.Grown(margin), state.window).width == 0) return;

    Mask cover(area, Strayed(placed, pigment.stray * zoom, seed));
    if (soft > 0) cover = cover.Blurred(soft);
    // Blurring lowers the cover near its edge, so 1 minus the blurred value tells how close the
    // edge is. The narrow blur serves the rim and the wide one the volume.
    const Mask inland = pigment.rim > 0 && soft == 0 ? cover.Blurred(rimWidth) : Mask({});
    const Mask volume = turn > 0 ? cover.Blurred(turn) : Mask({});
    const int lightX = turn * kAwayFromLight.x, lightY = turn * kAwayFromLight.y;

    std::optional<Fade> fade;
    // The fade is given in the shape's own coordinates and must be moved to the sheet with it.
    if (pigment.fade) fade = {state.transform(pigment.fade->from), state.transform(pigment.fade->to)};
    const float bloom = std::clamp(0.45f * girth, 22.f, 150.f);
    const Thickness thickness(pigment.colour);

    Shade(area, [&](int x, int y) -> Touch {
        float wet = cover(x, y);
        // The mask is tested first, which spares bare pixels the costly noise.
        if (wet < 0.003f || (wet *= Strength(fade, x, y)) <= 0) return {};
        const float mottle = Mottle(x, y, bloom, seed);
        float depth = 1 + pigment.mottle * mottle, shadow = 0;
        if (pigment.rim > 0 && soft == 0) depth += pigment.rim * 1.3f * (1 - inland.At(x, y)) * (1 + 1.5f * mottle);
        if (turn > 0) {
            // Looking away from the light finds the edge on the shaded side, and looking towards
            // it finds the lit one. Shade then thickens the pigment and light thins it.
            const float lee = 1 - volume.At(x + lightX, y + lightY), lit = 1 - volume.At(x - lightX, y - lightY);
            shadow = pigment.shade * (0.45f * Ease(0.3f, 0.38f, lee + 0.45f * mottle) + 0.55f * lee);
            depth += 0.5f * shadow - 0.62f * pigment.shade * lit * (1 - lee);
        }
        // Without body the wash is transparent: thickness goes mostly into alpha, and the colour
        // follows only 30% of it.
        if (!pigment.body) return {thickness(0.7f + 0.3f * depth), wet * pigment.opacity * std::max(depth, 0.f)};

        // With body the paper is mixed into the colour itself, and alpha is the cover alone, so
        // the wash hides what lies under it.
        const Colour colour = Mix(kPaper, thickness(depth), pigment.opacity),
                     cool = Mix(kWhite, kShadow, 0.8f * shadow);
        return {{colour.r * cool.r, colour.g * cool.g, colour.b * cool.b}, wet};
    });
}

void Canvas::Glow(Point centre, float radius, Colour colour, float opacity) {
    const Rect area = Path::Ellipse(centre, radius, radius).Transformed(state.transform).Bounds();
    Shade(area, [&](int x, int y) {
        // Clamped at 0, so the corners of the box outside the ellipse stay untouched.
        const float near = std::max(0.f, 1 - Remoteness(area, x, y));
        return Touch{colour, opacity * near * Ease(0, 0.8f, near) * (1.1f + 0.1f * Tooth(x, y))};
    });
}

void Canvas::Mist(Rect area, float opacity, Colour colour) {
    const float seed = random.Between(0, 64);
    area = Path::Box(area).Transformed(state.transform).Bounds();
    Shade(area, [&](int x, int y) -> Touch {
        const float near = 1 - Remoteness(area, x, y);
        if (near <= 0) return {};
        const float drift = Fractal(4 * x / area.width + seed, 2.5f * y / area.height + seed);
        // Drift multiplies `near` instead of adding to it, so the mist still thins to nothing at
        // the ellipse's edge.
        return {colour, opacity * Ease(0, 0.7f, near * (1 + 0.8f * drift))};
    });
}

void Canvas::Fill(Colour colour, float opacity) {
    Shade(state.window, [&](int, int) { return Touch{colour, opacity}; });
}

void Canvas::Glaze(const std::function<Colour(Point pixel)>& tint) {
    Shade(state.window, [&](int x, int y) -> Touch {
        const uint32_t pixel = pixels[y * width + x];
        // An empty touch has alpha 0, and `Shade` skips it, so only fully opaque pixels are
        // tinted.
        if (pixel >> 24 < 255) return {};
        const Colour under = Hex(pixel), over = tint({1.f * x, 1.f * y});
        // The product already includes the colour beneath, so alpha is 1 to replace the pixel,
        // subject to the clip and the canvas's opacity.
        return {{under.r * over.r, under.g * over.g, under.b * over.b}, 1};
    });
}

void Canvas::Grain(float strength) {
    Shade(state.window, [&](int x, int y) -> Touch {
        const uint32_t pixel = pixels[y * width + x];
        if (pixel >> 24 < 255) return {};
        const float fibre =
            Ease(0.6f, 0.95f, Noise(0.045f * x + 0.02f * y + Noise(x / 70.f, y / 70.f), 0.5f * y - 0.17f * x));
        const float dull = strength * (0.014f * Fractal(x / 130.f, y / 130.f) + 0.018f * Tooth(x, y) + 0.018f * fibre);
        const Colour colour = Hex(pixel);
        // Blue is dulled most and red least, so the grain warms the paper as it darkens it. Where
        // `dull` is negative the pixel grows lighter.
        return {{colour.r * (1 - 0.85f * dull), colour.g * (1 - dull), colour.b * (1 - 1.3f * dull)}, 1};
    });
}

}  // namespace jichuan::art
