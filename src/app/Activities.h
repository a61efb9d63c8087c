#pragma once

#include "ui/OptionCards.h"

namespace jichuan {

// The pages that are just a list of the rules' choices: gear, companions, the daily tasks, and any key that has no
// page of its own.
class Activities : Context {
public:
    Activities(const Context& context, OptionCards& cards) : Context(context), cards(cards) {}

    void GearPage();
    void PetPage();
    void QuestPage();
    void OtherPage();

private:
    using RowIcons = std::array<int, 5>;

    void DrawHead(int art, std::string_view title);
    void DrawRows(const RowIcons& icons, std::string_view verb, std::string_view footer);
    std::vector<Choice> Choices() const;

    OptionCards& cards;
};

}  // namespace jichuan
