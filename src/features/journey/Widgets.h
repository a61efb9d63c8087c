#pragma once

#include <string_view>

#include "ui/Context.h"

// What the pages that cover the whole window have in common: trips, the hearth, the lamp trail and the trial.
namespace jichuan {

// A wash of paper from the top of the window to the bottom, which takes the taps that miss everything else.
void DrawBackdrop(Kit& ui, float alpha);

// One of a row of cards or tabs to choose from.
struct PickCard {
    std::string_view name;
    std::string_view note;
    bool chosen = false;
    int nameSize = 33;
    int noteSize = 21;
    float radius = 5;
};
void DrawPickCard(Kit& ui, Rect box, const PickCard& card, Action pick);

}  // namespace jichuan
