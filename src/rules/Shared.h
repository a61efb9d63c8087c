#pragma once

#include <optional>
#include <string_view>

#include "rules/Core.h"

// Small checks and steps that several subjects of the rules share.
namespace jichuan::Rules {

// Refuses with the reason that a preview gave, if it gave one.
inline void EnsureClear(std::string_view reason) {
    Ensure(reason.empty(), reason);
}

// The first volume, counted from 1, that ends at or before the road stage and has not been answered.
inline std::optional<int> UnansweredVolume(const Hero& h, int stage) {
    for (int volume = 0; volume < stage / 6; ++volume) {
        if (h.decisions[volume] != 1 && h.decisions[volume] != 2) return volume + 1;
    }
    return std::nullopt;
}

// Takes goods that the caller has found to be held.
inline void Spend(Hero& h, std::string_view item, int amount) {
    Lookup(item)->Write(h, Amount(h, item) - amount);
}

// The first round of any fight. The caller sets the foe's pattern and the opening line.
inline void OpenFight(Hero& h, int mode, int enemy, int life, int foeLife, int foeAttack) {
    h.fighting = true;
    h.mode = mode;
    h.enemy = enemy;
    h.hp = h.maxHp = life;
    h.foeHp = h.foeMax = foeLife;
    h.enemyAtk = foeAttack;
    h.energy = h.round = 1;
    h.burn = h.guard = 0;
}

}  // namespace jichuan::Rules
