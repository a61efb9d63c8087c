#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/Tables.h"

// Spells, manuals, antiques and the tempering of gear.
namespace jichuan::Rules {

// The type digit of an affix, and its row in AffixNames.
struct AffixKind {
    enum : int { None, Attack, Life, Crit, Rate };
};

// Applies an action whose option Act has found ready.
std::string Cultivate(Hero& h, std::string_view action, int arg);
std::vector<Choice> CultivationOptions(const Hero& h, std::string_view page);
std::vector<Choice> LearnOptions(const Hero& h, bool antique);
std::vector<Choice> SpellOptions(const Hero& h);

int Set(const Hero& h);  // the lowest grade of the three pieces
std::string SetText(const Hero& h);
int Affix(const Hero& h, int type);  // percent from all three pieces
std::string AffixName(int value);

bool Known(const Hero& h, int spell);
bool Selected(const Hero& h, int spell);
int SpellCost(int spell);
int BookCost(const Hero& h, int book);
int AntiqueCost(const Hero& h, int antique);
std::string UnlockHint(const Art& art);

}  // namespace jichuan::Rules
