#pragma once

#include <cstdint>

#include "localstation/storage/World.h"
#include "wire/Station.h"

namespace jichuan::localstation {

// What the world's bulletin says at `now`. Its `maintenance` is true only within the window.
BulletinView CurrentBulletin(World& world, int64_t now);

}  // namespace jichuan::localstation
