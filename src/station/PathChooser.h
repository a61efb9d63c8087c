#pragma once

#include <array>

#include "station/Feature.h"

namespace jichuan {

class InkBreeze;
class StationChoice;

// The second step of registration: a carousel of the five paths. It changes in place, so that the figure can slide.
class PathChooser : Feature {
public:
    static constexpr int kPaths = 5;

    PathChooser(const Feature& feature, StationChoice& choice) : Feature(feature), choice(choice) {}

    void SelectPath();

private:
    void DrawStage();
    void DrawArrow(std::string_view glyph, float x, int move);
    void DrawMark(int index);
    void ShowPath(int index, int move, bool play);
    void Step(int move);
    void Release(float dx);
    void ScrollTick();

    StationChoice& choice;
    Handle<Node> pose;
    Handle<Picture> figure;
    Handle<InkBreeze> motion;
    Handle<Label> school;
    Handle<Label> merit;
    std::array<Handle<Label>, kPaths> styles;
    std::array<Handle<Picture>, kPaths> styleMarks;
    double changedAt = 0;
    float drag = 0;
    int direction = 0;  // the side from which the figure slides in
};

}  // namespace jichuan
