#include "engine/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"

namespace jichuan {
namespace {

// The same for both fonts, so that a borrowed glyph does not disturb its line. In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineBelowMiddle = 0.36f;

constexpr float kSlack = 0.01f;  // rounding must not push a text that just fits onto a second line

bool TakesNoRoom(char32_t character) {
    const bool variationSelector = character >= 0xFE00 && character <= 0xFE0F;
    return variationSelector || IsControl(character) || IsFormat(character) || IsLineOrParagraphSeparator(character);
}

std::string BreakClasses(const std::string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::string classes(text.size(), LINEBREAK_NOBREAK);
    if (text.empty()) return classes;
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "zh", classes.data());
    return classes;
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box)
    : text(text), style(style), box(box) {
    const std::vector<Break> breaks = Shape(fonts);
    const int largest = std::max(style.size, 1);
    const int smallest = style.smallestSize > 0 ? std::min(style.smallestSize, largest) : largest;
    for (size = largest;; --size) {
        BreakLines(breaks);
        overflows = !text.empty() && (lines.size() > LinesThatFit() || extent.w > box.x + kSlack);
        if (!overflows || size == smallest) break;
    }
    Place();
}

// Finds the glyphs, and whether a line may or must end after each.
std::vector<TextLayout::Break> TextLayout::Shape(Fonts& fonts) {
    const std::string classes = BreakClasses(text);
    std::vector<Break> breaks;
    for (size_t next = 0; next < text.size();) {
        const size_t offset = next;
        char32_t character = NextCharacter(text, next);
        if (character == '\t') character = ' ';
        const bool hidden = TakesNoRoom(character);
        const bool space = IsWhiteSpace(character);
        const Glyph glyph = hidden ? Glyph{} : fonts.Find(style.font, character);
        characters.push_back(
            {.glyph = glyph, .offset = offset, .inked = !hidden && !space, .letter = IsLetterOrDigit(character)});
        lacksGlyph |= characters.back().inked && glyph.index == 0;
        breaks.push_back({classes[next - 1] == LINEBREAK_ALLOWBREAK, character == '\n', space});
    }
    return breaks;
}

void TextLayout::BreakLines(const std::vector<Break>& breaks) {
    lines.assign(1, TakeLine(breaks, 0));
    while (lines.back().end < characters.size()) lines.push_back(TakeLine(breaks, lines.back().end));
    if (style.wraps && static_cast<int>(style.align) % 3 == 1) KeepCompany(breaks);
    if (!breaks.empty() && breaks.back().forced) lines.push_back({characters.size(), characters.size()});
    extent = {0, 0, 0, lines.size() * LineHeight()};
    for (const Line& line : lines) extent.w = std::max(extent.w, line.box.w);
}

// Takes as much as fits. A word longer than the whole line is cut where the line ends. A line that may not reach
// `limit` ends at the last break before it, or is empty when there is none.
TextLayout::Line TextLayout::TakeLine(const std::vector<Break>& breaks, size_t first, size_t limit) const {
    Line atLastBreak{first, first};
    float width = 0;
    float inkWidth = 0;  // without the spaces at the end, which may hang past the box
    size_t end = first;
    while (end < characters.size()) {
        if (end == limit) return atLastBreak;
        const Break& after = breaks[end];
        width += characters[end].glyph.advance * size;
        if (style.wraps && !after.space && end > first && width > box.x + kSlack) {
            return atLastBreak.end > first ? atLastBreak : Line{first, end, {.w = inkWidth}};
        }
        if (!after.space) inkWidth = width;
        ++end;
        if (after.forced) break;
        if (after.allowed) atLastBreak = {first, end, {.w = inkWidth}};
    }
    return {first, end, {.w = style.wraps ? std::max(inkWidth, std::min(width, box.x)) : width}};
}

// A centred paragraph that would end on one character alone, with at most its marks, hands it the character before,
// where a line may break there and the rest still takes one line. A line below the box is never handed one, since
// it would not be seen.
void TextLayout::KeepCompany(const std::vector<Break>& breaks) {
    const size_t shown = style.truncates ? std::min(std::max<size_t>(LinesThatFit(), 1), lines.size()) : lines.size();
    for (size_t i = 1; i < shown; ++i) {
        Line& above = lines[i - 1];
        Line& last = lines[i];
        const bool endsParagraph = i + 1 == lines.size() || breaks[last.end - 1].forced;
        if (!endsParagraph || breaks[above.end - 1].forced || LettersIn(last) != 1) continue;
        size_t lastInked = above.end - 1;
        while (lastInked > above.first && !characters[lastInked].inked) --lastInked;
        const Line shorter = TakeLine(breaks, above.first, lastInked);
        if (LettersIn(shorter) < 2) continue;
        const Line rest = TakeLine(breaks, shorter.end);
        if (rest.end != last.end) continue;
        above = shorter;
        last = rest;
    }
}

size_t TextLayout::LettersIn(const Line& line) const {
    return std::count_if(characters.begin() + line.first, characters.begin() + line.end,
                         [](const Character& character) { return character.letter; });
}

float TextLayout::LineHeight() const {
    return size * kLineHeight * style.lineSpacing;
}

// The gap above the first line and below the last one need not fit.
size_t TextLayout::LinesThatFit() const {
    if (box.y + kSlack < size) return 0;
    return 1 + static_cast<size_t>((box.y + kSlack - size) / std::max(LineHeight(), 1.f));
}

void TextLayout::Place() {
    shownLines = style.truncates ? std::clamp<size_t>(LinesThatFit(), 1, lines.size()) : lines.size();
    const float across = static_cast<int>(style.align) % 3 * 0.5f;
    const float down = static_cast<int>(style.align) / 3 * 0.5f;
    extent.x = (box.x - extent.w) * across;
    extent.y = (box.y - shownLines * LineHeight()) * down;
    float top = extent.y;
    for (Line& line : lines) {
        line.box = {(box.x - line.box.w) * across, top, line.box.w, LineHeight()};
        top += LineHeight();
        float x = line.box.x;
        for (size_t i = line.first; i < line.end; ++i) {
            characters[i].x = x;
            characters[i].width = characters[i].glyph.advance * size;
            x += characters[i].width;
        }
    }
}

float TextLayout::Baseline(const Line& line) const {
    return line.box.Center().y + size * kBaselineBelowMiddle;
}

Rect TextLayout::CaretAt(size_t offset) const {
    for (const Line& line : lines) {
        for (size_t i = line.first; i < line.end; ++i) {
            if (characters[i].offset >= offset) return {characters[i].x, line.box.y, 0, line.box.h};
        }
    }
    const Rect& last = lines.back().box;
    return {last.Right(), last.y, 0, last.h};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const Line& candidate) { return point.y < candidate.box.Bottom(); });
    for (size_t i = line->first; i < line->end; ++i) {
        if (point.x < characters[i].x + characters[i].width / 2) return characters[i].offset;
    }
    // The place after a wrapped line's last character is already on the next line.
    return line == lines.end() - 1 ? text.size() : characters[line->end - 1].offset;
}

}  // namespace jichuan
