#pragma once

#include "station/Courier.h"
#include "ui/Context.h"

namespace jichuan {

// What a page that talks to the station works with. A feature derives from it and is constructed from a copy.
struct Feature : Context {
    Courier& courier;
};

}  // namespace jichuan
