#pragma once

// Everything that a composition paints with.

#include "scenery/Buildings.h"
#include "scenery/Land.h"
#include "scenery/Mountains.h"
#include "scenery/Plants.h"
#include "scenery/Rooms.h"
#include "scenery/Scene.h"
#include "scenery/Things.h"
#include "scenery/Weather.h"
