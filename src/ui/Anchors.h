#pragma once

#include <array>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Picture.h"

namespace jichuan {

// Widgets of the current drawing that something other than their page looks for: the counter refresh, the animations
// and the tutorial's frame. All read as absent once the page is rebuilt.
struct Anchors {
    // The option cards, by their position in the page's list of choices. A mark is the node that carries the button.
    std::array<Handle<Label>, 6> titles;
    std::array<Handle<Label>, 6> details;
    std::array<Handle<Picture>, 6> marks;

    Handle<Node> ally;
    Handle<Node> enemy;
    Handle<Picture> xpBar;  // on the home page

    std::array<Handle<Picture>, 6> mentorSlots;    // the bottom bar
    std::array<Handle<Picture>, 6> mentorActions;  // rows of the activities and craft pages
    std::array<Handle<Picture>, 4> mentorPackTabs;
    Handle<Picture> growthAvailable;  // the breath plate of the growth page
    Handle<Picture> growthReady;      // and its breakthrough plate
};

}  // namespace jichuan
