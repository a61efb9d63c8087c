#pragma once

#include <array>
#include <string>

#include "rules/Records.h"

// The night soup run: six stops, one of three offers at each step, and a fog to fight at the third and the last.
// All that a run meets follows from its day, so every player walks the same road and only the picks differ.
namespace jichuan::Kettle {

inline constexpr int MaxEnergy = 6;
inline constexpr int MaxRounds = 6;
inline constexpr int MaxSteps = 16;

// What one offer of the current step would do.
struct Option {
    int id = 0;
    int herb = 0;    // the flavour a road adds
    int hp = 0;      // change of health
    int energy = 0;  // change of energy
    int score = 0;   // a road's points beyond the hundred that every stop pays
    int hit = 0;     // fog that a move clears
    bool ready = false;
};

extern const std::array<std::string, 4> Themes;
extern const std::array<std::string, 4> Twists;
extern const std::array<std::string, 3> Roads;
extern const std::array<std::string, 3> Flavours;
extern const std::array<std::string, 3> Boons;
inline constexpr std::array<int, 3> Icons = {22, 5, 6};
extern const std::array<std::string, 3> Moves;
inline constexpr std::array<int, 3> MoveIcons = {16, 19, 21};
extern const std::array<std::string, 3> Threats;
extern const std::array<std::string, 24> Stops;    // row season * 6 + leg - 1
extern const std::array<std::string, 24> Stories;  // the same rows
extern const std::array<std::string, 4> Endings;
extern const std::string Consolation;

int Season(int day);
std::string Theme(int day);
std::string Twist(int day);
int Roll(int day, int key, int range);

// True once all three flavours are in the pot.
bool Trio(const KettleRun& r);
// The fog's blow this round, a row of `Threats`, and the damage of a blow.
int Threat(const KettleRun& r);
int Incoming(const KettleRun& r, int threat);

std::string Signed(int n);
Option Plan(const KettleRun& r, int id);
KettleChoice Preview(const KettleRun& r, int id);
KettleScene Describe(const KettleRun& r);

KettleRun Start(int day);
void BeginBattle(KettleRun& r);
// Applies one pick, or refuses and leaves the run as it was.
void Advance(KettleRun& r, int choice);

}  // namespace jichuan::Kettle
