#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Hero.h"
#include "rules/Records.h"

// The one model behind every fight: up to twenty exchanges against a foe whose blows go plain, special, heavy.
namespace jichuan::Rules {

// Values of Hero::enemy, Hero::burst and Hero::stance, named after what each does.
struct FoeKind {
    enum : int { Armoured, Charging, Draining, Rooting, Dusting };
};
struct BurstKind {
    enum : int { Burning, Piercing, Healing };
};
struct StanceKind {
    enum : int { Countering, Reflecting, Healing };
};

struct SeasonKind {
    enum : int { Spring, Summer, Autumn, Winter };
};

// Starts a road, tower or patrol fight.
std::string Begin(Hero& h, int mode);
int Enemy(const Hero& h, int mode);
// Plays one exchange. The move must be ready in CombatOptions.
std::string Turn(Hero& h, int move);
std::string End(Hero& h, bool won);

// The automatic move for this round.
int Tactic(const Hero& h);
BattleForecast Forecast(const Hero& h, int move);
std::string Intent(const Hero& h);
std::vector<Choice> CombatOptions(const Hero& h);

bool Heavy(const Hero& h);
bool Special(const Hero& h);
// Whether this round brings the special blow of that kind of foe.
bool SpecialOf(const Hero& h, int foe);
bool InTrailArea(const Hero& h, int area);
bool InTrialSeason(const Hero& h, int season);
// The attack that counts in this kind of fight.
int FightAttack(const Hero& h);
int Strike(const Hero& h, int move, bool crit);
int Incoming(const Hero& h, bool defending);
int CombatHeal(const Hero& h, int move);
int BurstPower(const Hero& h);  // percent of attack
int Recovery(const Hero& h);    // percent of health
int CritPower(const Hero& h);   // percent of the hit

int TrialPower(const Hero& h, int tier);
int TrialStrike(const Hero& h, int move, int hit);
bool TrialCrit(const Hero& h);
void TrialMove(Hero& h, int move);

// What a win pays, apart from the find.
struct Spoils {
    int coins = 0;
    int ore = 0;
    int herbs = 0;
    int food = 0;
    int dew = 0;
};
// For the next road, tower or patrol win.
Spoils WinSpoils(const Hero& h, int mode);
int WinCoins(const Hero& h);

struct Find {
    const char* id;
    int count;
};
Find TowerFind(int floor);
Find RoadFind(int stage);

std::string GatherLoot(Hero& h);
std::string PatrolReward(Hero& h);
std::string TowerReward(Hero& h);
std::string RoadReward(Hero& h);
// Whether the last fight was a win that moved the hero on.
bool ProgressWin(const Hero& h);

// A comparison of power with some luck in it. The opponent is not changed.
std::string Duel(Hero& h, const Hero& opponent, int64_t now);

}  // namespace jichuan::Rules
