/*
 * Draws a paper-coloured backdrop and a two-line card whose colours follow its chosen flag.
 */
#include "features/journey/Widgets.h"

namespace jichuan {

void DrawBackdrop(Kit& ui, float alpha) {
    // Reaches past the page at both ends: a margin of 40 makes it run from -40 to 1320.
    ui.Blocker(0, -ui.Margin(), 720, 1280 + 2 * ui.Margin(), {0.9792353f, 0.95538586f, 0.91108704f, alpha});
}

void DrawPickCard(Kit& ui, Rect box, const PickCard& card, Action pick) {
    ui.Tap(ui.Box(box.x, box.y, box.w, box.h, card.chosen ? Green : Rice, card.radius), std::move(pick));
    ui.T(card.name, box.x, box.y + 3, box.w, 0.55f * box.h, card.nameSize, card.chosen ? Cream : Ink, Mid, true);
    ui.T(card.note, box.x, box.y + 0.52f * box.h, box.w, 0.41f * box.h, card.noteSize, card.chosen ? Yellow : Gold);
}

}  // namespace jichuan
