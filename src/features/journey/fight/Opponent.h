#pragma once

#include <string>

// Who the hero is fighting, or has just fought, and where.
namespace jichuan {

class Kit;
class Node;
struct Hero;

// Fights of the lamp trail and of the weekly trial take their scenery and their foes from a node of the trail.
bool HasTrailArt(const Hero& h);
void DrawTrailScene(Kit& ui, const Hero& h, float y, float height);

std::string FightTitle(const Hero& h);
std::string OpponentName(const Hero& h);
Node& DrawOpponent(Kit& ui, const Hero& h, float cx, float ground, float width);

}  // namespace jichuan
