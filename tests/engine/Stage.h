/*
 * Gives each test its own 200 by 200 headless engine, helpers that add sized nodes, and callbacks
 * that write to one shared list, so that a test can compare the order in which its hooks ran.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/InputField.h"

namespace jichuan {

// A small headless engine, and a diary for hooks to write in.
class Stage : public testing::Test {
protected:
    Label& AddLabel(std::string_view text, Rect rect, TextStyle style = {}) {
        auto& label = root.Add<Label>("label", rect);
        label.SetText(text);
        label.SetStyle(style);
        return label;
    }

    Picture& AddBox(Node& parent, Rect rect, Color color = kWhite) {
        auto& box = parent.Add<Picture>("box", rect);
        box.SetColor(color);
        return box;
    }

    auto Note(std::string entry) {
        // The callback takes any arguments, so it fits any hook; it points at the fixture and must
        // not outlive it.
        return [this, entry](auto&&...) { diary.push_back(entry); };
    }

    // Empties the diary, so each call returns only what was noted since the last.
    std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
    Engine engine{{.headless = true, .size = {200, 200}}};
    // Declared after engine because members are initialised in that order, and both references
    // point into it.
    Node& root = engine.scene.Root();
    Input& input = engine.input;
};

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}

}  // namespace jichuan
