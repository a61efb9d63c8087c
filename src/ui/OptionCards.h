#pragma once

#include "ui/Context.h"

namespace jichuan {

Color CardTint(const Choice& choice);
Color ChoicePaper(const Choice& choice);

// Turns the choices that the rules list for a page into cards, and decides what a tap on one does.
class OptionCards : Context {
public:
    explicit OptionCards(const Context& context) : Context(context) {}

    // Draws the choice at list position `slot`.
    void Card(const Choice& choice, int slot, float x, float y, float w, float height, bool large);
    // Makes `paper` the button of the choice at that position.
    void Bind(Picture& paper, const Choice& choice, int slot);
    void CardAction(Choice choice);
    // Explains a choice that is not ready, and asks before sending one that costs something.
    void InspectAction(Choice option, int art);
    // Rewrites the cards on the screen from a fresh list, so that their countdowns run without a rebuild.
    void RefreshCards();

    std::function<void(Picture&)> BindBreath;  // lets a "breath" card be held down
};

}  // namespace jichuan
