#pragma once

#include <random>

#include "engine/DrawList.h"
#include "support/Playground.h"

namespace jichuan {

// Taps, drags, types, goes back, resizes, pauses and restarts at random. The same seed gives the same choices.
class Monkey {
public:
    Monkey(Playground& playground, Player& player, std::mt19937& random);

    void Step();

    int wanderlust = 3;  // the share of steps, in a hundred, that jump to some page

private:
    void Act();
    void TapSomething();
    void TypeSomething();
    Vec2 AnyPoint();
    int Below(size_t bound) { return static_cast<int>(random() % bound); }

    Playground& playground;
    Player& player;
    std::mt19937& random;
    const std::string name;
    const std::vector<std::string> pages;
    DrawList drawList;
    int stepsSignedOut = 0;
};

}  // namespace jichuan
