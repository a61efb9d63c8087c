#pragma once

#include "rules/Hero.h"

namespace jichuan::Rules {

// What the lantern lanes pay, and lanterns and murals cost.
inline int Wicks(const Hero& h) {
    return h.lights ? h.lights->credits : 0;
}

}  // namespace jichuan::Rules
