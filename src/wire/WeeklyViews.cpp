/*
 * Joins the clan, its used count and the dish's terms into one offer string.
 */
#include "wire/WeeklyViews.h"

#include <fmt/core.h>

namespace jichuan {

std::string FeastDish::Quote(const FeastView& view) const {
    return fmt::format("{}/{}/{}/{}/{}", view.clan, view.used, item, cost, bowls);
}

}  // namespace jichuan
