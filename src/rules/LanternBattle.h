#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Record.h"

// The night walk: two players share one flame against a boss, and both pick a move each round. Nothing is random.
namespace jichuan {

// Seat 0 is the leader and seat 1 the guest. A state that arrives damaged counts as not running.
struct LanternDuel {
    int tier = 0;
    int round = 0;
    int hp = 0;
    int maxHp = 0;
    int foe = 0;  // the boss's stamina
    int maxFoe = 0;
    int threat = 0;  // this round's blow, before any umbrella
    bool heavy = false;
    std::vector<int> power;      // by seat
    std::vector<int> energy;     // by seat
    std::vector<int> lastMoves;  // by seat
    std::string log;
    int result = 0;  // a `LanternBattle::Result`

    JICHUAN_RECORD(tier, round, hp, maxHp, foe, maxFoe, threat, heavy, power, energy, lastMoves, log, result)
};

namespace LanternBattle {

enum SeatMove { kNoMove = -1, kBell, kUmbrella, kLamp, kTea };
enum Result { kUndecided, kWon, kLost };

inline constexpr int MaxRounds = 9;
inline constexpr int Tea = 220;  // health that one tea restores

// By tier.
extern const std::array<std::string, 3> Bosses;
inline constexpr std::array<int, 3> Recommended = {360, 1000, 2000};
inline constexpr std::array<int, 3> Stamina = {1160, 1650, 2110};
inline constexpr std::array<int, 3> Normal = {115, 150, 180};
inline constexpr std::array<int, 3> Heavy = {280, 460, 550};
extern const std::array<std::string, 3> Intro;

extern const std::array<std::string, 4> Moves;

int MinStage(int tier);
int Recommend(int tier);
int Cost(int move);

// The seat's base damage: 100 at the recommended power, and never far from it.
int Bell(const LanternDuel& s, int seat);
bool Running(const LanternDuel& s);
bool Can(const LanternDuel& state, int seat, int move);
std::string Hint(const LanternDuel& state, int seat, int move);

LanternDuel Start(int tier, int leaderPower, int guestPower);
// Sets `heavy` and `threat` for the current round.
void Forecast(LanternDuel& s);
// Plays one round; a seat that did not move passes `kNoMove`.
void Resolve(LanternDuel& state, int first, int second);

}  // namespace LanternBattle

}  // namespace jichuan
