#pragma once

#include "ui/Context.h"

namespace jichuan {

class CultivationPage;
class Growth;

// Two sheets that explain the hero's numbers and send nothing: all the stats, and what improving one piece of gear
// would change.
class StatSheets : Context {
public:
    StatSheets(const Context& context, Growth& growth, CultivationPage& cultivation)
        : Context(context), growth(growth), cultivation(cultivation) {}

    void GrowthStats();

    // Opens the comparison of a piece on the tab that has most to show.
    void Compare(int slot);
    void GrowthEquipment();

private:
    enum class Tab { Forge, Quality, Affix };

    struct Comparison {
        Hero after;
        std::string_view heading;
        std::string detail;
        std::string status;
    };

    void DrawPortrait();
    void DrawStatGrid();
    void DrawMoves();

    void DrawPiece();
    void DrawTabs();
    Comparison CompareForge() const;
    Comparison CompareQuality() const;
    Comparison CompareAffix() const;
    Comparison Topped(std::string detail) const;

    Growth& growth;
    CultivationPage& cultivation;
    int growthSlot = 0;
    Tab growthCompare = Tab::Forge;
};

}  // namespace jichuan
