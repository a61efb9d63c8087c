// The two small languages inside SVG attributes: path data and transform lists.
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "brush/Geometry.h"

namespace jichuan::art {
namespace {

// Consumes `rest` from the front and keeps `whole` for the error message. Both are views, so the
// text must outlive the scanner.
class Scanner {
public:
    explicit Scanner(std::string_view text) : whole(text), rest(text) {}

    // The next character that is not a separator, or 0 at the end.
    char Peek() {
        while (!rest.empty() && (std::isspace(rest[0]) || rest[0] == ',')) rest.remove_prefix(1);
        return rest.empty() ? '\0' : rest[0];
    }

    // Takes any character, brackets included. It throws at the end of the text, which also ends a
    // loop still waiting for a bracket.
    char Letter() {
        const char letter = Peek();
        if (!letter) Fail();
        rest.remove_prefix(1);
        return letter;
    }

    float Number() {
        // Called to skip separators, which `from_chars` would reject. That function stops where a
        // number can go no further, so "10-5" reads as 10 and then -5.
        Peek();
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) Fail();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    // Braces evaluate from left to right, so x is read before y.
    Point Pair() { return {Number(), Number()}; }

    [[noreturn]] void Fail() const { throw std::runtime_error("cannot read \"" + std::string(whole) + "\""); }

private:
    std::string_view whole;
    std::string_view rest;
};

class PathReader {
public:
    explicit PathReader(std::string_view data) : scanner(data) {}

    Path Read() {
        char command = 0;
        while (scanner.Peek()) {
            // With no new letter the last command stays in force, so "L 1 2 3 4" draws two lines.
            if (std::isalpha(scanner.Peek())) command = scanner.Letter();
            // Once this has passed there is a contour, which `Follow` relies on when it calls
            // `back()`.
            if (path.contours.empty() && std::toupper(command) != 'M') scanner.Fail();
            Follow(command);
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
            // Z reads no numbers, so repeating it would never use up the input. With 0 in its
            // place, a number straight after Z makes `Follow` fail.
            if (std::toupper(command) == 'Z') command = 0;
        }
        return std::move(path);
    }

private:
    void Follow(char command) {
        const Point origin = std::islower(command) ? pen : Point{};
        // The last handle reflected in the pen: pen (10,0) and control (8,3) give (12,-3). After a
        // straight line both are the same point, and so is the reflection.
        const Point mirrored = pen * 2 - control;
        // `origin` was fixed at the start of the command, so all the points of a relative curve
        // are measured from where the curve begins.
        auto next = [&] { return origin + scanner.Pair(); };
        switch (std::toupper(command)) {
        case 'M': path.contours.emplace_back(); [[fallthrough]];
        case 'L': return LineTo(next());
        case 'H': return LineTo({origin.x + scanner.Number(), pen.y});
        case 'V': return LineTo({pen.x, origin.y + scanner.Number()});
        case 'C': return CurveTo({pen, next(), next(), next()});
        case 'S': return CurveTo({pen, mirrored, next(), next()});
        case 'Q': return CurveTo({pen, next(), next()});
        case 'T': return CurveTo({pen, mirrored, next()});
        case 'Z':
            path.contours.back().closed = true;
            pen = control = path.contours.back().points.front();
            return;
        default: scanner.Fail();
        }
    }

    void LineTo(Point to) {
        path.contours.back().points.push_back(to);
        pen = control = to;
    }

    // A Bézier curve of any order, by de Casteljau's construction.
    void CurveTo(const std::vector<Point>& handles) {
        constexpr int kSteps = 20;
        // Starts at 1, because the pen's position is already in the contour.
        for (int step = 1; step <= kSteps; ++step) {
            std::vector<Point> points = handles;
            for (size_t count = points.size() - 1; count > 0; --count) {
                for (size_t i = 0; i < count; ++i) points[i] = Lerp(points[i], points[i + 1], 1.f * step / kSteps);
            }
            LineTo(points[0]);
        }
        // `LineTo` has moved `control` to the end of the curve, so the last handle is put back
        // after the loop, for an S or T that may follow.
        control = handles[handles.size() - 2];
    }

    Scanner scanner;
    Path path;
    Point pen;
    Point control;
};

// Reads one name with its bracketed numbers and leaves the scanner after the closing bracket. An
// unknown name or an empty list throws.
Transform ReadTransform(Scanner& scanner) {
    std::string name;
    while (scanner.Peek() != '(') name += scanner.Letter();
    scanner.Letter();
    std::vector<float> n;
    while (scanner.Peek() != ')') n.push_back(scanner.Number());
    scanner.Letter();

    if (n.empty()) scanner.Fail();
    if (name == "translate") return Transform::Shift({n[0], n.size() > 1 ? n[1] : 0});
    // With one number `back()` is that same number, so "scale(2)" zooms both ways alike.
    if (name == "scale") return Transform::Zoom(n[0], n.back());
    if (name == "rotate") return Transform::Turn(n[0], n.size() == 3 ? Point{n[1], n[2]} : Point{});
    if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    scanner.Fail();
}

}  // namespace

Path Path::Parse(std::string_view svgPathData) {
    return PathReader(svgPathData).Read();
}

Transform Transform::Parse(std::string_view svgTransform) {
    Transform product;
    // Multiplied together in the order written; blank text gives the default transform.
    for (Scanner scanner(svgTransform); scanner.Peek();) product = product * ReadTransform(scanner);
    return product;
}

}  // namespace jichuan::art
