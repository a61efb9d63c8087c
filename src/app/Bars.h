#pragma once

#include "ui/Context.h"

namespace jichuan {

class Trail;

// The header and the bottom bar that frame most pages. Both use the spare height of a tall window.
class Bars : Context {
public:
    enum { kHeroSlot, kRoadSlot, kHomeSlot, kCraftSlot, kBagSlot, kMoreSlot };

    Bars(const Context& context, Trail& trail) : Context(context), trail(trail) {}

    void Header();
    void Nav();

private:
    void Supply(const char* id, float x, float y);
    void DrawCorner();
    void DrawPurse();
    void DrawBadge();
    void DrawDestination(float top);
    void DrawSlot(int slot);
    int SelectedSlot() const;
    const char* RoadLabel() const;

    Trail& trail;
};

}  // namespace jichuan
