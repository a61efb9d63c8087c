#pragma once

#include "rules/Records.h"

namespace jichuan::boards {

// The cells beside a cell of a square board.
std::vector<int> Neighbours(int cell, int size);

// True when there is exactly one way to join the board's pairs and cover it.
bool HasOneSolution(const LightBoard& board);

}  // namespace jichuan::boards
