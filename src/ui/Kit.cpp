// The canvas, and the primitives that everything else is built from.
#include "ui/Kit.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/Engine.h"
#include "paint/Rig.h"
#include "ui/Session.h"
#include "ui/Sprites.h"

namespace jichuan {
namespace {

constexpr float kLargestExtent = 1.41f;  // a background that grew further would be a blurred detail of itself

// The middle of one quarter of a 2 x 2 picture, `span` wide at most, in the shape of the box that shows it.
Rect QuarterCrop(int index, float aspect, float span) {
    // The side that does not fit is cut, so nothing is stretched: an aspect of 2 with span 0.495
    // gives 0.495 by 0.2475. Index 0 is centred on (0.25, 0.75), the top left, as v grows upward;
    // index 3 on (0.75, 0.25).
    const float w = std::min(aspect, 1.f) * span;
    const float h = std::min(1 / aspect, 1.f) * span;
    return {index % 2 * 0.5f + 0.25f - w / 2, 0.75f - index / 2 * 0.5f - h / 2, w, h};
}

// In a wide window the page hangs like a scroll before a pale view of the village. `cover` is the screen's size around
// the canvas's centre, in units.
void DrawWall(Kit& ui, Vec2 cover) {
    // The picture is drawn three times as wide as high, so a width of at least 3840 keeps it at
    // least as tall as the canvas.
    const float across = std::max(cover.x, 3 * 1280.f);
    ui.Box(360 - cover.x / 2, 640 - cover.y / 2, cover.x, cover.y, Pale, 0);
    ui.Raw(ui.Paint("village"), 360 - across / 2, 640 - across / 6, across, across / 3).SetAlpha(0.22f);
    // The four strips overlap at the page's edge, so the shadow is darkest there and fades outward
    // in steps.
    for (const float shadow : {18.f, 12.f, 7.f, 3.f}) {
        for (const float x : {-shadow, 720.f}) ui.Box(x, 640 - cover.y / 2, shadow, cover.y, Ink.WithAlpha(0.04f), 0);
    }
}

}  // namespace

// Quarters of a 2 x 2 atlas, counted from the top left: region 0 starts at (0.001, 0.501), region
// 3 at (0.501, 0.001). The small inset keeps neighbouring quarters from bleeding in.
Rect AtlasRegion(int region) {
    return {region % 2 * 0.5f + 0.001f, 0.5f - region / 2 * 0.5f + 0.001f, 0.498f, 0.498f};
}

Kit::Kit(Engine& engine, const Session& session, Sound& sound, const Shell& shell)
    : engine(engine),
      session(session),
      sound(sound),
      shell(shell),
      rigs(std::make_unique<Rigs>(engine.resources, engine.textures)) {}

// Defined here because destroying the unique_ptr needs the complete Rigs type.
Kit::~Kit() = default;

// The canvas is fitted into the safe area and centred on it; the background grows until it covers the whole screen.
void Kit::Frame(const TexturePtr& background) {
    if (root) root->Destroy();
    signals.clear();

    // The raw value is kept for WindowChanged. Storing the fallback below instead would make an
    // unusable safe area look like a change on every check.
    reported = engine.SafeArea();
    const Vec2 screen = engine.scene.ScreenSize();
    // A safe area under 10 in either direction is ignored in favour of the whole screen; a zero
    // one would make the scale 0, and it is divided by below.
    safe = reported.w < 10 || reported.h < 10 ? Rect{0, 0, screen.x, screen.y} : reported;
    // A safe area of 1080 x 2400 gives min(1.5, 1.875) = 1.5. It is then 1600 units high, which
    // leaves a margin of 160 above and below the canvas.
    const float scale = std::min(safe.w / 720, safe.h / 1280);
    margin = std::max(0.f, (safe.h / scale - 1280) / 2);
    const Vec2 centre = safe.Center();
    root = engine.scene.Root().Add("画卷", {centre.x - 360 * scale, centre.y - 640 * scale, 720, 1280});
    root->SetScale(scale);
    // Must be set before anything is drawn below, since the primitives add to the current layer.
    layer = root;

    // The smallest size, centred on the canvas, that still covers the screen when the safe area is
    // off centre. With a screen 2400 high and a centre at 1240 it is 80 + 2400 = 2480 pixels, or
    // about 1653 units at scale 1.5.
    const Vec2 cover =
        Vec2{std::abs(2 * centre.x - screen.x) + screen.x, std::abs(2 * centre.y - screen.y) + screen.y} * (1 / scale);
    float extent = std::max(cover.x / 720, cover.y / 1280);
    // Beyond about 1015 units of width the background stays at canvas size and the wall fills the
    // rest.
    if (cover.x > 720 * kLargestExtent) {
        DrawWall(*this, cover);
        extent = 1;
    } else if (session.page == "title" && extent > kLargestExtent) {
        // The capped cover no longer reaches the screen's edges, so a plain sheet is laid under it
        // first.
        Box(-2200, -2200, 5120, 5680, Rice.WithAlpha(1), 0);
        extent = kLargestExtent;
    }
    bgExtent = extent;
    Raw(background, 360 - 360 * extent, 640 - 640 * extent, 720 * extent, 1280 * extent);
}

bool Kit::WindowChanged() const {
    return engine.SafeArea() != reported;
}

float Kit::FooterShift() const {
    // Nothing moves up to a margin of 14; a margin of 160 gives 146, and from 222 on the shift
    // stays at 208.
    return std::clamp(margin - 14, 0.f, 208.f);
}

TexturePtr Kit::Paint(std::string_view key) const {
    return engine.textures.Load("Paint/" + std::string(key));
}

TexturePtr Kit::ReadPainting(std::string_view key) const {
    // Both an unset hook and a hook that returns null lead to the ordinary painting.
    TexturePtr replacement = changedArt ? changedArt(key) : nullptr;
    return replacement ? replacement : Paint(key);
}

Node& Kit::R(std::string_view label, float x, float y, float w, float h, Node* parent) {
    // A parent that has been destroyed is treated like none, and the node goes to the current
    // layer.
    return (parent != nullptr && parent->Alive() ? *parent : Layer()).Add(label, {x, y, w, h});
}

Label& Kit::T(std::string_view text, float x, float y, float w, float h, int size, Color color, Align anchor,
              bool title) {
    Label& label = Layer().Add<Label>("字", {x, y, w, h});
    // A caption may shrink a long way to stay in its box; a paragraph hardly at all.
    const int smallest = 3 * size > h ? 16 : std::max(16, size - 2);
    // Size 48 in a box 85 high counts as a caption and may shrink to 16; size 29 in one 170 high
    // is a paragraph and stops at 27. The min keeps a size already below 16 from having a larger
    // minimum.
    label.SetStyle({.font = title ? Font::Brush : Font::Ink,
                    .size = size,
                    .smallestSize = std::min(size, smallest),
                    .align = anchor});
    label.SetColor(color);
    if (title && Contains(text, "·")) {
        label.SetText(Replace(text, "·", " "));
    } else {
        label.SetText(text);
    }
    return label;
}

Picture& Kit::Raw(TexturePtr texture, float x, float y, float w, float h, Rect uv) {
    Picture& picture = Layer().Add<Picture>("绘", {x, y, w, h});
    picture.SetTexture(std::move(texture));
    picture.SetUv(uv);
    return picture;
}

Picture& Kit::Box(float x, float y, float w, float h, Color color, float radius) {
    Picture& box = Layer().Add<Picture>("底", {x, y, w, h});
    box.SetColor(color);
    // Without a radius the box stays a plain, unsliced rectangle. With one, a panel of 620 x 100
    // asking for 20 is drawn with 5, while boxes of 48 or less in either direction keep what they
    // ask for.
    if (radius > 0) {
        // Panels are cut nearly square, like paper, whatever middling radius they ask for.
        const float drawn = radius >= 10 && radius <= 23 && w > 48 && h > 48 ? 5 : radius;
        box.SetTexture(Sprites::Soft());
        box.SetSlices(Sprites::kPanelBorder, Sprites::kPanelBorder * drawn / 16);
    }
    return box;
}

Picture& Kit::Shade(float x, float y, float w, float h, Color color) {
    Picture& box = Box(x, y, w, h, color, 0);
    box.SetTexture(Sprites::Shade());
    return box;
}

Picture& Kit::Paper(float x, float y, float w, float h, Color color, float radius) {
    Picture& box = Box(x, y, w, h, color, radius);
    // Replaces only the texture; the slices that Box set for the radius stay.
    box.SetTexture(Sprites::Paper());
    return box;
}

void Kit::Sheet(float x, float y, float w, float h) {
    // The shadow comes first so that the paper covers all but its edges.
    Box(x - 1, y + 4, w + 2, h + 1, {0.16585295f, 0.22291765f, 0.19427058f, 0.09f}, 5);
    Paper(x, y, w, h, Rice, 4);
    StoreLine(y + 5, x + 5, w - 10);
    StoreLine(y + h - 7, x + 5, w - 10);
}

Picture& Kit::Icon(int index, float x, float y, float size) {
    // Numbers may come from the station, so one out of range shows the first or last icon rather
    // than a cell outside the atlas.
    index = std::clamp<int>(index, Art::Lodge, Art::Event);
    if (index < Art::Bell) {
        // A 4 x 4 atlas read from the top left: Herb, 5, is at u 0.25 and v 0.5.
        return Raw(Paint("items"), x, y, size, size, {index % 4 * 0.25f, 0.75f - index / 4 * 0.25f, 0.25f, 0.25f});
    }
    // The other two atlases are 3 x 3. Umbrella, 21, is cell 5 of the tools: last column, middle
    // row.
    const bool tool = index < Art::Jade;
    const int cell = index - (tool ? Art::Bell : Art::Jade);
    return Raw(Paint(tool ? "tools" : "festival"), x, y, size, size,
               {cell % 3 / 3.f + 0.001f, (2 - cell / 3) / 3.f + 0.001f, 0.3313f, 0.3313f});
}

Picture& Kit::Place(int row, float x, float y, float w, float h, float focus) {
    const TexturePtr places = Paint("places");
    // The picture holds four rows, so this is the aspect of a single one; 3 stands in when the
    // texture is absent.
    const float strip = places ? 4.f * places->Width() / places->Height() : 3;
    // How much wider the box is than a row. A 600 x 100 box over a 3:1 row gives 2, so the full
    // width is shown but only half the height.
    const float aspect = w / h / strip;
    const float across = std::min(aspect, 1.f) * 0.997f;
    const float up = std::min(1 / aspect, 1.f) * 0.242f;
    // `focus` slides the crop from the left edge at 0 to the right edge at 1, which shows only
    // when the width is cut. Row 0 is the top one, centred on 0.875.
    return Raw(places, x, y, w, h, {(1 - across) * focus, 0.875f - 0.25f * row - up / 2, across, up});
}

Picture& Kit::Season(int index, float x, float y, float w, float h, bool road) {
    // Dividing by 1.5 allows for quarters that are 3:2, so a 300 x 200 box shows a quarter whole.
    Rect crop = QuarterCrop(index, w / h / 1.5f, 0.496f);
    // Moves the crop from the middle of its quarter to the bottom edge: 0.502 for the upper pair,
    // 0.002 for the lower.
    if (road) crop.y = 0.502f - index / 2 * 0.5f;
    return Raw(Paint("seasons"), x, y, w, h, crop);
}

Picture& Kit::ScenePanel(int index, float x, float y, float w, float h) {
    return Raw(ReadPainting("cookbook"), x, y, w, h, QuarterCrop(index, w / h, 0.495f));
}

InputField& Kit::Field(std::string_view value, std::string_view hint, float x, float y, float w, float height,
                       std::function<void(const std::string&)> changed, bool secret, int max) {
    Box(x, y + height - 3, w, 2, Gold, 0);
    // The text area leaves 15 units free on either side of the field.
    InputField& field =
        Layer().Add<InputField>("底", {x + 2, y + 2, w - 4, height - 4}, Rect{15, 0, w - 34, height - 4});
    field.SetTexture(Sprites::Soft());
    field.SetSlices(Sprites::kPanelBorder, 4.5f);
    field.SetColor({0.983f, 0.96040547f, 0.91108704f, 0.69f});
    field.TextLabel().SetStyle({.size = 27, .align = Left, .wraps = false});
    field.TextLabel().SetColor(Ink);
    field.Placeholder().SetStyle({.size = 25, .smallestSize = 16, .align = Left});
    field.Placeholder().SetColor(Gold);
    field.Placeholder().SetText(hint);
    field.SetLimit(max);
    field.SetMasked(secret);
    field.SetText(value);
    // Attached last, so that filling in the starting value does not call it.
    field.onChanged = std::move(changed);
    return field;
}

}  // namespace jichuan
