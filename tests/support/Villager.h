#pragma once

#include <string_view>

#include "drive/Player.h"
#include "rules/Lights.h"

// How a player gets about and does the everyday things, by taps, typing and the back key alone.
namespace jichuan::villager {

// Fills in the name and password of the login or register page.
Player& FillIn(Player& player, std::string_view name, std::string_view password);

// Presses back until the village is in sight.
Player& Home(Player& player);
// A slot of the bottom bar, an entry of the hub and a sign in the village, each from wherever the player is.
Player& Slot(Player& player, std::string_view label);
Player& Road(Player& player);
Player& Hub(Player& player, std::string_view section, std::string_view entry);
Player& Sign(Player& player, std::string_view street, std::string_view sign);

// Taps the button at `x` in the row that has this title.
Player& TapBeside(Player& player, std::string_view title, float x = 585);
// Taps the middle of the tutorial's gold frame.
Player& TapInFrame(Player& player);
// Lets the running fight play itself to its end.
Player& FightOut(Player& player);

// Where a cell of the open lantern board is; `letter` is as in its paths.
Vec2 CellCentre(const LightBoard& board, char letter);
// Joins every pair of lanterns on the open board.
Player& Connect(Player& player, const LightBoard& board);

}  // namespace jichuan::villager
