#pragma once

#include <string_view>

#include "rules/Core.h"
#include "ui/Art.h"

namespace jichuan {

// The icon of an item that the station names; a pot for one that the rules do not know.
inline int FeastIcon(std::string_view item) {
    const Rules::Item* known = Rules::Lookup(item);
    return known ? known->icon : Art::Pot;
}

}  // namespace jichuan
