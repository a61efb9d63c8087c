/*
 * Reads SVG elements and paints them as washes and brush strokes. A Drawing finds its element and
 * frame once; Fit and Stand set the transform and end in Paint, which sends a Painter down the
 * tree. Visit hands each child its own copy of the style and transform gathered so far, Use jumps
 * to referenced elements, and Mark turns a shape into paint. The order of elements matters, since
 * a solid shape is remembered to clip later marks.
 */
#include "brush/Drawing.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "brush/Sources.h"

namespace jichuan::art {
namespace {

using Element = pugi::xml_node;

// The element with this id, or the root for an empty one. Files are read once and kept.
Element Find(const std::string& file, const std::string& id) {
    static std::mutex mutex;
    static std::map<std::string, pugi::xml_document> documents;
    // Noted on each call, also when the file is already kept.
    if (Sources::current) Sources::current->Note(file);

    // Guards the map and the loading. The element returned is a handle into a kept document, and a
    // std::map does not move its entries when others are added.
    const std::scoped_lock lock(mutex);
    pugi::xml_document& document = documents[file];
    if (!document.document_element()) {
        if (const auto result = document.load_file(Sources::Locate(file).c_str()); !result) {
            // A failed parse can leave half a tree, which the next call would take for a loaded
            // file. Emptied, the document is read afresh.
            document.reset();
            throw std::runtime_error(file + ".svg: " + result.description() + " at byte " +
                                     std::to_string(result.offset));
        }
    }
    if (id.empty()) return document.document_element();
    const Element found = document.find_node([&](Element element) { return id == element.attribute("id").value(); });
    if (!found) throw std::runtime_error(file + ".svg has no \"" + id + "\"");
    return found;
}

// "file#id" as its two halves; either may be empty.
std::pair<std::string, std::string> Split(std::string_view name) {
    // "items#pot" gives "items" and "pot", "ali" gives "ali" and "", and "#pot" gives "" and
    // "pot". The limits to size() keep substr in range when there is no mark or nothing after it.
    const size_t mark = std::min(name.find('#'), name.size());
    return {std::filesystem::path(name.substr(0, mark)).stem(),
            std::string(name.substr(std::min(mark + 1, name.size())))};
}

// What an element inherits from its groups.
struct Style {
    // Empty means that nothing is laid down, where SVG itself would fill in black by default.
    std::optional<Colour> fill;
    std::optional<Colour> stroke;
    float strokeWidth = 1;
    float opacity = 1;
    // Classes of the element and of its groups, with a space on both sides of each, so that Is()
    // matches whole words.
    std::string classes;

    bool Is(const std::string& name) const { return classes.find(' ' + name + ' ') != std::string::npos; }
};

// Mineral and plant colours are quieter than a screen's, and the landscapes are painted in those.
Colour Earthen(Colour colour) {
    // Weighs the channels by how bright they look, so the grey mixed in is about as light as the
    // colour, with a little more red and less blue.
    const float light = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    return Mix(colour, {std::min(1.f, 1.04f * light), light, 0.9f * light}, 0.15f);
}

// "none" drops the inherited colour, #rrggbb replaces it, and a missing attribute leaves it as it
// was. Colour names and the short #rgb form throw.
void ReadColour(pugi::xml_attribute attribute, std::optional<Colour>& colour) {
    const std::string text = attribute.value();
    if (text == "none") {
        colour.reset();
    } else if (text.size() == 7 && text[0] == '#') {
        colour = Earthen(Hex(std::stoul(text.substr(1), nullptr, 16)));
    } else if (attribute) {
        throw std::runtime_error("\"" + text + "\" is not a colour of the form #rrggbb");
    }
}

Style Inherit(Style style, Element element) {
    ReadColour(element.attribute("fill"), style.fill);
    ReadColour(element.attribute("stroke"), style.stroke);
    style.strokeWidth = element.attribute("stroke-width").as_float(style.strokeWidth);
    // Opacities multiply on the way down, 0.5 around 0.8 giving 0.4, and act on each mark by
    // itself, not on the group as one layer.
    style.opacity *= element.attribute("opacity").as_float(1);
    style.classes += std::string(" ") + element.attribute("class").value() + ' ';
    return style;
}

// Climbs to the top of the document and then applies the styles downwards, so an element painted
// alone looks as it does within its groups.
Style StyleOf(Element element) {
    return element ? Inherit(StyleOf(element.parent()), element) : Style{};
}

Path ShapeOf(Element element) {
    const std::string_view tag = element.name();
    auto number = [&](const char* name) { return element.attribute(name).as_float(); };
    if (tag == "circle") return Path::Ellipse({number("cx"), number("cy")}, number("r"), number("r"));
    if (tag == "ellipse") return Path::Ellipse({number("cx"), number("cy")}, number("rx"), number("ry"));
    if (tag == "rect") return Path::Box({number("x"), number("y"), number("width"), number("height")});
    return Path::Parse(element.attribute("d").value());
}

// Needs a fill. The first test that holds decides: soft, flat, translucent, and last the opaque
// body. Only that last kind hides what is behind it and can clip marks of class "inside".
Pigment PigmentOf(const Style& style, Rect bounds) {
    // The edge wanders in proportion to the shorter side, 1.2 for a side of 40, and no further
    // than 1.9, reached at a side of about 63.
    const float girth = std::min(bounds.width, bounds.height), stray = std::min(0.03f * girth, 1.9f);
    const Colour colour = *style.fill;
    if (style.Is("soft")) return {.colour = colour, .opacity = style.opacity, .stray = 2 * stray, .soft = 0.3f * girth};
    if (style.Is("flat")) return {.colour = colour, .opacity = style.opacity, .rim = 0, .mottle = 0.1f, .stray = 0};
    if (style.opacity < 1) return {.colour = colour, .opacity = style.opacity, .stray = 1.5f * stray};
    return {.colour = colour, .opacity = 0.87f, .mottle = 1.15f, .stray = stray, .shade = 0.8f, .body = true};
}

// Needs a stroke. Among several classes the earlier test wins: dry over flat and even, leaf over
// tail, tail over even.
Brush BrushOf(const Style& style) {
    return {.colour = *style.stroke,
            .width = style.strokeWidth,
            .opacity = 0.95f * style.opacity,
            .dry = style.Is("dry")                        ? 0.72f
                   : style.Is("flat") || style.Is("even") ? 0.08f
                                                          : 0.27f,
            .taper = style.Is("leaf")   ? Taper::Leaf
                     : style.Is("tail") ? Taper::Tail
                     : style.Is("even") ? Taper::None
                                        : Taper::Both,
            .wobble = style.Is("even") || style.Is("leaf") || style.Is("flat") ? 0.4f : 1};
}

bool Lists(const std::vector<std::string>& ids, Element element) {
    return std::ranges::find(ids, element.attribute("id").value()) != ids.end();
}

// One pass over a drawing's elements.
class Painter {
public:
    Painter(Canvas& canvas, const Selection& selection) : canvas(canvas), selection(selection) {}

    struct Context {
        std::string file;
        Style style;
        Transform transform;
        // True from a listed element downwards. Others are still visited, since a chosen one may
        // lie deeper and Mark needs their solid shapes.
        bool chosen = false;
    };

    void Visit(Element element, Context context) {
        // Leaves out the whole subtree, even under a chosen group.
        if (Lists(selection.without, element)) return;
        // Hidden groups are spares, such as shut eyes, that are painted only when asked for by name.
        if (element.attribute("display").value() == std::string_view("none") && !Lists(selection.only, element)) return;
        context.chosen = context.chosen || Lists(selection.only, element);
        context.style = Inherit(context.style, element);
        context.transform = context.transform * Transform::Parse(element.attribute("transform").value());

        const std::string_view tag = element.name();
        if (tag == "use") return Use(element, context);
        if (tag == "path" || tag == "circle" || tag == "ellipse" || tag == "rect")
            return Mark(ShapeOf(element), context);
        for (Element child : element.children()) {
            const std::string_view kind = child.name();
            // Definitions are passed over here and painted only when a `use` or the drawing's own
            // name leads to them.
            if (kind != "defs" && kind != "symbol") Visit(child, context);
        }
    }

private:
    void Use(Element use, Context context) {
        const auto [file, id] = Split(use.attribute("href").value());
        // From here on the context names the other file, so a plain "#id" inside it is looked up
        // there.
        if (!file.empty()) context.file = file;
        // The offset acts before the element's own transform, as in SVG. The target takes its
        // style from the `use`, not from the groups around it in its file.
        context.transform =
            context.transform * Transform::Shift({use.attribute("x").as_float(), use.attribute("y").as_float()});
        Visit(Find(context.file, id), context);
    }

    void Mark(const Path& shape, const Context& context) {
        const Style& style = context.style;
        const Rect bounds = shape.Bounds();
        const bool inside = style.Is("inside");
        // Remembered even when the shape is not chosen, so that an inside mark painted alone keeps
        // its clip.
        if (style.fill && !inside && PigmentOf(style, bounds).body) solid = shape.Transformed(context.transform);
        if (!context.chosen) return;

        const Canvas::Scope scope(canvas);
        // Must come before Apply, because `solid` is already in the drawing's coordinates. With no
        // solid shape so far the clip is empty and the mark does not show.
        if (inside) canvas.Clip(solid);
        canvas.Apply(context.transform);
        // Seeded by its own shape, a mark comes out the same whichever other groups are painted with it.
        canvas.random = Random(static_cast<int64_t>(bounds.x * 7919 + bounds.y * 131 + bounds.width * 17));
        // A glow is as wide as its shape and gets no stroke.
        if (style.Is("glow") && style.fill)
            return canvas.Glow(bounds.Centre(), bounds.width / 2, *style.fill, style.opacity);
        if (style.fill) canvas.Wash(shape, PigmentOf(style, bounds));
        if (!style.stroke || style.Is("soft")) return;
        if (style.fill) {
            canvas.Outline(shape, BrushOf(style));
        } else {
            canvas.Stroke(shape, BrushOf(style));
        }
    }

    Canvas& canvas;
    const Selection& selection;
    Path solid;  // the latest opaque shape, which clips the marks of class "inside"
};

}  // namespace

Drawing::Drawing(std::string_view name) {
    std::tie(file, id) = Split(name);
    // Climbs to the nearest viewBox, so a symbol's own goes before the file's. If there is none,
    // the reading below fails and throws. The four numbers must be parted by spaces, as a comma
    // stops the stream.
    Element framed = Find(file, id);
    while (framed && !framed.attribute("viewBox")) framed = framed.parent();
    std::istringstream box(framed.attribute("viewBox").value());
    if (!(box >> frame.x >> frame.y >> frame.width >> frame.height))
        throw std::runtime_error(file + ".svg has no viewBox");
}

void Drawing::Paint(Canvas& canvas, const Selection& selection) const {
    const Element element = Find(file, id);
    // Mark seeds the canvas's `random` anew for each shape; putting the old one back lets the
    // caller's own strokes go on as if nothing had been drawn.
    const Random hand = canvas.random;
    // The groups around the element give their style but not their transforms, so painting starts
    // in the element's parent coordinates.
    Painter(canvas, selection)
        .Visit(element, {.file = file, .style = StyleOf(element.parent()), .chosen = selection.only.empty()});
    canvas.random = hand;
}

void Drawing::Fit(Canvas& canvas, Rect area, const Selection& selection) const {
    // The tighter side decides. A 100 by 200 frame in a 300 by 300 area gets zoom 1.5, a width of
    // 150, and its feet at (150, 300) from the area's corner.
    const float zoom = std::min(area.width / frame.width, area.height / frame.height);
    Stand(canvas, area.Centre() + Point{0, zoom * frame.height / 2}, zoom * frame.width, selection);
}

void Drawing::Stand(Canvas& canvas, Point feet, float width, const Selection& selection) const {
    const Canvas::Scope scope(canvas);
    // Read upwards: the frame's bottom centre moves to the origin, is scaled, and goes to `feet`.
    // Only x takes the sign of `width`, so a mirrored drawing stays upright.
    canvas.Translate(feet.x, feet.y);
    canvas.Scale(width / frame.width, std::abs(width) / frame.width);
    canvas.Translate(-frame.Centre().x, -frame.Bottom());
    Paint(canvas, selection);
}

}  // namespace jichuan::art
