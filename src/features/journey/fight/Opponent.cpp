/*
 * Chooses the title, scenery, name and figure of a fight by the hero's mode. Lamp trail and weekly
 * trial fights are first reduced to a trail node, from which both take their foes; the other modes
 * use the common tables and figures.
 */
#include "features/journey/fight/Opponent.h"

#include <fmt/core.h>

#include "features/journey/beyond/BeyondArt.h"
#include "features/journey/trial/TrialArt.h"
#include "rules/Beyond.h"
#include "rules/Road.h"
#include "ui/Kit.h"

namespace jichuan {
namespace {

// Outside the trial this answers with the trail's own node, whatever the mode, so callers have to
// check HasTrailArt first.
int ArtNode(const Hero& h) {
    return h.mode == FightMode::Trial ? TrialArtNode(h) : h.beyond.node;
}

}  // namespace

bool HasTrailArt(const Hero& h) {
    return h.mode == FightMode::Beyond || h.mode == FightMode::Trial;
}

void DrawTrailScene(Kit& ui, const Hero& h, float y, float height) {
    // Whole division finds the area: with nine lamps to an area, node 22 lies in area 2.
    const int area = ArtNode(h) / Rules::kAreaLamps;
    if (h.mode == FightMode::Trial) {
        TrialScene(ui, area, 0, y, 720, height);
    } else {
        BeyondLandscape(ui, area, 0, y, 720, height);
    }
}

std::string FightTitle(const Hero& h) {
    switch (h.mode) {
    case FightMode::Tower: return fmt::format("望灯塔 {} 层", h.tower + 1);
    case FightMode::Patrol: return "巡山采集";
    case FightMode::Beyond: return BeyondName(h.beyond.node);
    case FightMode::Trial: return TrialTitle(h);
    default: return Rules::Place(h);
    }
}

std::string OpponentName(const Hero& h) {
    return HasTrailArt(h) ? BeyondFoe(ArtNode(h), h.enemy) : Rules::Enemies[h.enemy];
}

Node& DrawOpponent(Kit& ui, const Hero& h, float cx, float ground, float width) {
    if (HasTrailArt(h)) return BeyondOpponent(ui, ArtNode(h), h.enemy, cx, ground, width);
    return ui.Actor(Figure::FirstFoe + h.enemy, cx, ground, width);
}

}  // namespace jichuan
