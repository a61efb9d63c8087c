#pragma once

#include <string>

// How the weekly trial looks, on its own page and in its fights. Its opponents are the lamp trail's keepers.
namespace jichuan {

class Kit;
struct Hero;

// The trail node of a season's keeper. Its area is the season.
int TrialKeeperNode(int season);
// That of the hero's trial week.
int TrialArtNode(const Hero& h);
std::string TrialTitle(const Hero& h);
void TrialScene(Kit& ui, int season, float x, float y, float w, float h);
// The strip on the fight page that names the week's rule and goal.
void TrialPrompt(Kit& ui, const Hero& h);

}  // namespace jichuan
