#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "brush/Geometry.h"
#include "brush/Palette.h"
#include "brush/Random.h"

namespace jichuan::art {

class Mask;

enum class Taper {
    Both,  // lands lightly, swells, lifts off
    Tail,  // pressed at the start and drawn out to a point: grass, branches, hair
    Leaf,  // a point at each end and a full belly: bamboo leaves, petals, dabs
    None,  // even: poles, ropes
};

struct Brush {
    Colour colour = kInk;
    float width = 3;
    float opacity = 0.9f;
    float dry = 0.25f;  // 0 is a loaded brush, 1 is mostly streaks
    Taper taper = Taper::Both;
    float wobble = 1;  // how unsteady the hand and the pressure are
};

// Full strength at `from`, nothing at `to`.
struct Fade {
    Point from;
    Point to;
};

struct Pigment {
    Colour colour = kPaleInk;
    float opacity = 0.6f;
    float rim = 0.5f;     // how much pigment gathers along the edge
    float mottle = 0.5f;  // blooms and granulation
    float stray = 1.5f;   // how far the edge wanders from the path
    float soft = 0;       // how far the edge bleeds into wet paper
    float shade = 0;      // a second wash on the side away from the light, which rounds the shape
    bool body = false;    // lay opaque paper first, hiding what is behind (fades with `fade`)
    std::optional<Fade> fade;
};

// A sheet to paint on, transparent at first. All lengths pass through the current transform.
class Canvas {
public:
    // Puts the transform, the clip and the opacity back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Canvas& canvas);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Canvas& canvas;
    };

    Canvas(int width, int height, uint64_t seed = 1);

    int Width() const { return width; }
    int Height() const { return height; }
    Rect Bounds() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    // Premultiplied 0xAARRGGBB, row by row from the top.
    const std::vector<uint32_t>& Pixels() const { return pixels; }

    const Transform& ToSheet() const { return state.transform; }
    void Apply(const Transform& transform);
    void Translate(float x, float y) { Apply(Transform::Shift({x, y})); }
    void Scale(float x, float y) { Apply(Transform::Zoom(x, y)); }
    void Scale(float factor) { Scale(factor, factor); }
    void Rotate(float degrees, Point about = {}) { Apply(Transform::Turn(degrees, about)); }
    void Clip(const Path& shape);
    // Clips to the rectangle and moves the origin to its corner: one cell of a sheet.
    void Enter(Rect cell);
    // Multiplies the opacity of all that follows.
    void Thin(float opacity);

    void Stroke(const Path& line, const Brush& brush);
    // Goes round a shape as a hand would: in several strokes, lifting at corners, heavier on the shaded side.
    void Outline(const Path& shape, const Brush& brush);
    void Wash(const Path& shape, const Pigment& pigment);
    // A round light without an edge.
    void Glow(Point centre, float radius, Colour colour = kLamplight, float opacity = 0.6f);
    // A drifting bank that fills the rectangle's ellipse and thins to nothing at its edge.
    void Mist(Rect area, float opacity = 0.9f, Colour colour = kPaper);
    // Covers everything inside the clip.
    void Fill(Colour colour = kPaper, float opacity = 1);
    // Multiplies a colour, given for each pixel of the sheet, over the opaque paint inside the clip.
    void Glaze(const std::function<Colour(Point pixel)>& tint);
    // Multiplies the clouding and fibres of rice paper over everything inside the clip.
    void Grain(float strength = 1);
    // Lays another canvas over this one, stretched to `area`. Cheap enough for every frame of a film.
    void Paste(const Canvas& picture, Rect area, float opacity = 1);

    // The smallest rectangle of pixels that holds all the paint.
    Rect Painted() const;
    void Save(const std::filesystem::path& png) const;
    static Canvas Load(const std::filesystem::path& png);

    // The painter's hand: every stroke and wash draws on it, and compositions may too.
    Random random;

private:
    struct State {
        Transform transform;
        Rect window;                       // nothing is painted outside these pixels
        std::shared_ptr<const Mask> clip;  // absent while the window is the whole clip
        float opacity = 1;
    };

    // Calls `shader(x, y)` for the pixels of `area` inside the window, and lays down the `Touch` it returns.
    template <typename Shader>
    void Shade(Rect area, Shader shader);
    void StrokeOnSheet(const std::vector<Point>& line, const Brush& brush, float lean);

    int width;
    int height;
    std::vector<uint32_t> pixels;
    State state;
    std::vector<State> saved;
};

}  // namespace jichuan::art
