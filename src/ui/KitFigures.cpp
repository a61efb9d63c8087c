/*
 * Draws a figure standing on a ground line by the first means that works: an outfit picture for
 * Ali, the figure's own rig, a shared puppet, and last a still cut from the sheet. Each attempt
 * that fails leaves nothing in the layer, so the next one starts afresh.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "engine/Engine.h"
#include "paint/PaperStage.h"
#include "ui/Kit.h"
#include "ui/Session.h"

namespace jichuan {
namespace {

constexpr float kSheetSide = 1254;
constexpr float kSmallestPuppet = 102;  // below this width the motion would not show

struct Cut {
    Rect cell;  // in pixels of the sheet, from its top
    std::string_view rig;
};

// Indexed by figure number, so the order matters. An entry without a rig name skips the puppet
// step.
constexpr std::array<Cut, Figure::Count> Cuts{{
    {{28, 43, 425, 353}, "Ali"},
    {{485, 88, 289, 296}, "Gu"},
    {{874, 90, 353, 255}, "Bluewing"},
    {{24, 452, 394, 347}},
    {{452, 447, 359, 352}, "Moss"},
    {{861, 456, 360, 343}},
    {{45, 831, 365, 365}},
    {{443, 821, 363, 379}},
    {{850, 829, 377, 365}},
}};

// Outfits 1 to 4.
constexpr std::array<Rect, 4> Suits{
    {{41, 47, 585, 540}, {632, 72, 605, 515}, {38, 651, 587, 541}, {641, 657, 594, 535}}};

Rect SheetRegion(Rect cell) {
    // Cells count from the top of the sheet but texture rectangles from the bottom, so the cell's
    // lower edge becomes y: for the first cut, 1 - (43 + 353) / 1254 = 0.684.
    return {cell.x / kSheetSide, 1 - cell.Bottom() / kSheetSide, cell.w / kSheetSide, cell.h / kSheetSide};
}

}  // namespace

Node& Kit::Actor(int index, float cx, float ground, float width, bool shadow, int costume) {
    index = std::clamp(index, 0, Figure::Count - 1);
    if (index == Figure::Ali) {
        // Without a hero the costume falls back to 0, which has no entry in `Suits` and so leads
        // on to the plain figure.
        const int outfit = costume >= 0 ? costume : session.h ? session.h->outfit : 0;
        if (Node* dressed = DressedActor(outfit, cx, ground, width, shadow)) return *dressed;
    }

    const auto [cell, rig] = Cuts[index];
    const float height = cell.h * width / cell.w;
    const Rect place{cx - width / 2, ground - height, width, height};
    // Drawn before the figure so that it lies beneath. `DressedActor` gives up before drawing its
    // own shadow, so there are never two.
    if (shadow) Footprint(cx, ground, width);
    const std::string own = fmt::format("Actor{}", index);
    if (Node* figure = OwnFigure(own, own, place, width / cell.w)) return *figure;
    if (!rig.empty() && width >= kSmallestPuppet) {
        Node& slot = Layer().Add(rig, place);
        if (Puppet(slot, rig, width / cell.w) != nullptr) return slot;
        slot.Destroy();
    }
    return Raw(Paint("Actors"), place.x, place.y, place.w, place.h, SheetRegion(cell));
}

PaperStage* Kit::Puppet(Node& slot, std::string_view rig, float scale) {
    return session.stillFight ? nullptr : PaperStage::Bind(*rigs, engine.clock, slot, rig, scale);
}

Node* Kit::OwnFigure(std::string_view name, std::string_view rig, Rect place, float scale) {
    if (missingFigures.contains(rig)) return nullptr;
    Node& slot = Layer().Add(name, place);
    // Binding needs a node to fill, so the slot is made first and removed again on failure. The
    // rig's name is then remembered, and later calls return before making one.
    if (PaperStage::Bind(*rigs, engine.clock, slot, rig, scale, session.stillFight) != nullptr) return &slot;
    slot.Destroy();
    missingFigures.emplace(rig);
    return nullptr;
}

Node* Kit::DressedActor(int id, float cx, float ground, float width, bool shadow) {
    if (!HasIndex(Suits, id - 1)) return nullptr;
    const TexturePtr outfitSheet = Paint("outfits");
    if (!outfitSheet) return nullptr;

    const Rect cell = Suits[id - 1];
    // The height depends on the width alone, so all outfits stand equally tall and differ across:
    // at width 200 each is 168.2 high, the first 182.2 wide and the second 197.6.
    const float height = 0.841f * width;
    const float across = height * cell.w / cell.h;
    if (shadow) Footprint(cx, ground, across);
    return &Raw(outfitSheet, cx - across / 2, ground - height, across, height, SheetRegion(cell));
}

}  // namespace jichuan
