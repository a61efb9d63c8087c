#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Hero.h"
#include "rules/Records.h"

// The weekly lantern-lane puzzle: join each pair of lanterns so that the lines cover the whole board.
//
// A cell is the character of `LightAlphabet` at row * size + col. A board, and a solution alike, is one line of cells
// for each pair, in pair order, joined by ".".
namespace jichuan::Rules {

inline constexpr std::string_view LightAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr int LightBoardsPerWeek = 12;
inline constexpr int LightCoins = 600;
inline constexpr int LightOre = 30;
inline constexpr int LightMaxRank = 4;
inline constexpr int AllLights = 4095;
inline constexpr int kLightSets = 26;
inline constexpr int kLightSymmetries = 8;

extern const std::array<std::string, 4> LightDistricts;
extern const std::array<std::string, 12> LightNames;
inline constexpr std::array<int, 4> LightGates = {1, 8, 16, 24};

namespace LightAtlas {
// The board of a set and lane is row set * 12 + lane.
extern const std::array<std::string_view, kLightSets * LightBoardsPerWeek> Maps;
}  // namespace LightAtlas

// The lane's board as the atlas stores it.
LightBoard LightAtlasBoard(int set, int node);
// Bit 0 of `symmetry` transposes the board, then bit 1 mirrors its columns and bit 2 its rows.
LightBoard LightTurn(LightBoard board, int symmetry);
// The lane's board in a week; its paths are one solution, of which the player sees only the ends.
LightBoard LightMap(int week, int node);
bool LightProof(const LightBoard& board, std::string_view solution);

// A clamped copy of the hero's lantern state, with the lit lanes of an earlier week put out.
LightsState LightState(const Hero& h, int64_t now);
// Why no lantern request can be made now, or empty.
std::string LightLock(const Hero& h, int64_t now);
// Why the lane cannot be solved now, or empty.
std::string LightBlock(const Hero& h, int node, int64_t now);
Choice LightBuild(const Hero& h, int index, int64_t now);

// "solve" (a lane, with its solution), "build" (a lantern, with its rank as `expected`) and "display" (lantern + 1,
// or 0 to take it down).
std::string LightAct(Hero& h, std::string_view action, int arg, int week, int expected, std::string_view solution,
                     int64_t now);

}  // namespace jichuan::Rules
