#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "brush/Drawing.h"

namespace jichuan::art {

using Points = std::vector<Point>;

enum class Season { Spring, Summer, Autumn, Winter };

// The pigments ground for one season.
struct Tints {
    Colour summit;
    Colour slope;
    Colour earth;
    Colour grass;
    Colour leaf;
    Colour water;
};

inline constexpr Colour kHillInk = Hex(0x2c3a36);
inline constexpr Colour kSlate = Hex(0x5d6b73);
inline constexpr Colour kStraw = Hex(0xdbb877);
inline constexpr Colour kTimber = Hex(0x9a6a44);
inline constexpr Colour kPersimmon = Hex(0xe58538);
inline constexpr Colour kSnow = Hex(0xfffdf7);
inline constexpr Colour kDusk = Hex(0xc2b8d0);
inline constexpr Colour kMidnight = Hex(0x6484b8);

// One landscape in the making: a cell of a sheet, measured in page units, with the few brush gestures from which
// every motif is built. Motifs are painted from the back to the front.
class Scene {
    struct Hand {
        float pen = 1;   // scales the width of lines
        float sway = 0;  // how far they bend from the ruler
        float seed = 0;
    };

public:
    // Paints a motif in its own coordinates, a little out of true, until it goes out of scope. A negative scale
    // mirrors it. Lines grow more slowly than the motif, so that near and far look drawn with the same brush.
    class Local {
    public:
        Local(Scene& scene, Point origin, float scale);
        ~Local() { scene.hand = outer; }

    private:
        Scene& scene;
        Canvas::Scope scope;
        Hand outer;
    };

    Scene(Canvas& canvas, Rect cell, float width, Season season);

    float Any(float low, float high) { return canvas.random.Between(low, high); }
    bool Chance(float share) { return canvas.random.Chance(share); }
    Point Near(Point centre, float spreadX, float spreadY);
    Point Inside(Rect area) { return {Any(area.x, area.Right()), Any(area.y, area.Bottom())}; }
    bool Snowy() const { return season == Season::Winter; }

    // The path as the hand would draw it. Every gesture below applies this itself.
    Path Freehand(const Path& path) const;
    void Line(const Path& line, float weight = 1.4f, float opacity = 0.8f, Colour colour = kInk);
    void Line(std::string_view line, float weight = 1.4f, float opacity = 0.8f, Colour colour = kInk);
    void Rule(Point from, Point to, float weight = 1, float opacity = 0.7f, Colour colour = kInk);
    // A beam or pole: coloured, with an ink edge.
    void Pole(Point from, Point to, float thickness, Colour colour = kTimber);
    // A stroke drawn out to a point, bowed sideways by `bend`.
    void Flick(Point from, Point to, float bend, float weight, Colour colour = kInk, float opacity = 0.75f);
    // One touch of the tip, `girth` across.
    void Dab(Point at, Point along, float girth, Colour colour, float opacity = 0.8f);
    void Dot(Point at, float radius, Colour colour, float opacity = 0.85f);
    void Tint(const Path& shape, Colour colour, float opacity);
    void Tint(std::string_view shape, Colour colour, float opacity);
    // Colour dropped into wet paper.
    void Blot(Point centre, float radiusX, float radiusY, Colour colour, float opacity);
    // A thing that hides what is behind it: washed and outlined.
    void Solid(const Path& shape, Colour colour, float opacity = 0.7f, float weight = 1.4f);
    void Solid(std::string_view shape, Colour colour, float opacity = 0.7f, float weight = 1.4f);
    // A drawing standing on its own shadow. A negative width mirrors it.
    void Figure(std::string_view drawing, Point feet, float figureWidth, const Selection& selection = {});
    // An imp with one of its spare faces, such as "glad", in place of its eyes.
    void Feeling(std::string_view drawing, std::string face, Point feet, float figureWidth, Selection selection = {});
    // A drawing without a shadow, for what flies or is carried.
    void Aloft(std::string_view drawing, Point feet, float figureWidth, float degrees = 0);

    // Marks a flame, around which `Nightfall` leaves the picture warm.
    void Light(Point at, float reach);
    // Glazes everything painted so far with the colour of the hour, deepest at the top.
    void Nightfall(Colour hour = kMidnight, float depth = 1);

    Canvas& canvas;
    const float width;
    const float height;
    const Season season;
    const Tints tints;

private:
    struct Flame {
        Point at;  // in pixels, as is the reach
        float reach;
    };

    Point Swayed(Point point) const;

    Canvas::Scope scope;
    Rect cell;
    Hand hand;
    std::vector<Flame> flames;
};

// Lays paper in the cell, lets `compose` paint on it, and finishes with the grain.
void PaintScene(Canvas& canvas, Rect cell, float width, Season season, const std::function<void(Scene&)>& compose);

// The point at a share of the way along a line of evenly spaced points.
Point Along(const Points& line, float share);
// A smooth curve through the points, evenly spaced and pushed about by noise.
Points Roughen(Scene& s, const Points& through, float roughness, bool closed = false);
// The outline of a band along a line whose half width is `radius(share)`.
Path Ribbon(const Points& line, const std::function<float(float)>& radius);
// The unit step in a direction given clockwise from straight up.
Point Heading(float degrees);

}  // namespace jichuan::art
