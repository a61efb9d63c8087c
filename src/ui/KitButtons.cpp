/*
 * Builds the kit's buttons in the same order each time: a clear box that takes the tap, then the
 * dabs, arrows and text that are seen. `Tap` wires up the sound, the busy test and the action, and
 * the other buttons here reach it through `TapArea`. `B` chooses between the stamp of `Ribbon` and
 * the lighter `InkLink`. Since tinting a clear box would show nothing, each builder hands its
 * visible part to `SetPressedTarget`.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "ui/Guard.h"
#include "ui/Kit.h"
#include "ui/Session.h"
#include "ui/Sound.h"
#include "ui/Swipes.h"

namespace jichuan {
namespace {

constexpr Color kPressed{0.6761647f, 0.5983671f, 0.4868941f};

// 1 for a label that turns back, -1 for one that turns on, 0 for any other.
int PagingDirection(std::string_view label) {
    // The match is on the exact wording, so a paging button with any other label gets no arrow.
    if (label == "返回" || label == "上一页" || label == "上页" || label == "前两条") return 1;
    if (label == "下一页" || label == "下页" || label == "后两条") return -1;
    return 0;
}

}  // namespace

Picture& Kit::Tap(Picture& image, Action tap) {
    image.SetHitTarget(true);
    image.SetPressedTint(image, kPressed);
    if (!session.stillFight) BrushTouch(image);
    // `busy` is read at the moment of the tap, so a button drawn during a request works again once
    // the request ends. The action holds `this`, so the kit must outlive the picture.
    image.onClick = [this, tap = std::move(tap)] {
        if (session.busy) return;
        sound.Tone(Sound::kClick);
        if (tap) Guarded("tap", tap);
    };
    return image;
}

Picture& Kit::TapArea(float x, float y, float w, float h, Action tap, Graphic* face) {
    Picture& area = Tap(Box(x, y, w, h, kClear, 0), std::move(tap));
    if (face != nullptr) area.SetPressedTarget(*face);
    return area;
}

Picture& Kit::Blocker(float x, float y, float w, float h, Color color) {
    Picture& box = Box(x, y, w, h, color, 0);
    box.SetHitTarget(true);
    return box;
}

Picture& Kit::B(std::string_view label, float x, float y, float w, float h, Action tap, Color color, int size) {
    // A Red button of 190 x 80 becomes a stamp, while one of 180 x 66 falls through to an ink
    // link.
    if (color == Red && w >= 190 && h >= 80) return Ribbon(label, x, y, w, h, std::move(tap), size);
    return InkLink(label, x, y, w, h, std::move(tap), size, color == Red || color == Green ? color : Gold, true);
}

Picture& Kit::InkLink(std::string_view label, float x, float y, float w, float h, Action tap, int size, Color ink,
                      bool backing) {
    Picture& button = TapArea(x, y, w, h, std::move(tap));
    const int letter = std::clamp(RoundToInt(size * 0.94f), 20, 36);
    // An estimate, not a measurement: one letter size per UTF-16 unit. "上一页" at size 26 gives
    // letter 24 and width 72. The dab, arrow and underline are all placed from it, and counting at
    // least one letter keeps an empty label from giving zero.
    const float textWidth = std::min<float>(w - 6, letter * std::max(1, Utf16Length(label)));
    const Vec2 centre = button.GetRect().Center();
    const bool red = ink == Red;
    // A stepper's sign is a mere speck in the brush font, and underlined it would read as "=" or "±".
    const bool sign = label == "－" || label == "＋";

    if (backing) {
        const float width = std::min(w - 2, std::max(textWidth + 55, 72.f));
        const float height = std::min(h - 2, 2.08f * letter);
        InkDab(centre.x - width / 2, centre.y - height / 2, width, height,
               red ? Color::FromBytes(248, 219, 186, 227) : Color::FromBytes(248, 243, 227, 227));
    }

    // An arrow needs 26 units beyond the text. In a narrower box a paging label is treated like
    // any other.
    const int direction = textWidth + 26 <= w ? PagingDirection(label) : 0;
    if (direction != 0) {
        // For a text width of 72 the arrow's tip lies 43 from the centre, on the left for 1 and on
        // the right for -1.
        InkArrow(centre.x - (textWidth / 2 + 7) * direction, centre.y, direction > 0, ink);
    } else if (red || (backing && ink == Green && !sign)) {
        // Red is underlined with or without a backing, green only with one, so `AccentLink` gets a
        // line and `QuietLink` does not.
        const float width = std::min(0.7f * w, textWidth * (red ? 1.08f : 0.68f));
        InkDab(centre.x - width / 2, centre.y + std::min(0.36f * h, 0.63f * letter), width, red ? 5 : 3,
               red ? Color::FromBytes(173, 53, 31, 196) : Color::FromBytes(69, 104, 80, 125));
    }

    // The text box gives up 10 units on the arrow's side, whichever side that is.
    const float left = x + 4 + (direction > 0 ? 10 : 0);
    button.SetPressedTarget(T(label, left, y - 1, w - 8 - (direction != 0 ? 10 : 0), h, letter, ink, Mid, !sign));
    return button;
}

Picture& Kit::QuietLink(std::string_view label, float x, float y, float w, float h, Action tap, int size) {
    return InkLink(label, x, y, w, h, std::move(tap), size, Green, false);
}

Picture& Kit::AccentLink(std::string_view label, float x, float y, float w, float h, Action tap, int size) {
    return InkLink(label, x, y, w, h, std::move(tap), size, Red, false);
}

Picture& Kit::Ribbon(std::string_view label, float x, float y, float w, float h, Action tap, int size,
                     Handle<Label>* caption) {
    Picture& button = TapArea(x, y, w, h, std::move(tap));
    int letter = std::min(size, 52);
    Vec2 band{0.89f * w, 0.89f * h};
    if (session.page != "title") {
        letter = std::clamp(RoundToInt(size * 0.93f), 23, 42);
        // Away from the title page the band follows the label. Two letters at size 30 give letter
        // 28 and 1.23 * 28 * 2 + 87 = 156, raised to 202. The share of the button's own width is
        // applied last, so at w = 190 the band is 178.6 despite that minimum.
        band.x = std::min(0.94f * w, std::clamp(1.23f * letter * Utf16Length(label) + 87, 202.f, 440.f));
        band.y = std::min(0.84f * h, std::clamp(2.08f * letter, 60.f, 84.f));
    }

    const float left = x + (w - band.x) / 2;
    const float middle = y + h / 2;
    const TexturePtr vermilion = Paint("button");
    // The picture is drawn 2.12 times as high as the band and centred on it; the plain box that
    // stands in for a missing picture is exactly the band.
    button.SetPressedTarget(vermilion ? Raw(vermilion, left, middle - 1.06f * band.y, band.x, 2.12f * band.y)
                                      : Box(left, middle - band.y / 2, band.x, band.y, Red));
    Label& text =
        T(label, left + 0.08f * band.x, middle - band.y / 2 - 1, 0.84f * band.x, band.y, letter, Cream, Mid, true);
    if (caption != nullptr) *caption = text;
    return button;
}

Picture& Kit::WordTap(std::string_view caption, float x, float y, float w, float height, int size, Action tap,
                      bool title) {
    Picture& button = TapArea(x, y, w, height, std::move(tap));
    button.SetPressedTarget(T(caption, x, y, w, height, size, Ink, Mid, title));
    return button;
}

}  // namespace jichuan
