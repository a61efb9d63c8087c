#pragma once

#include <functional>
#include <string_view>

namespace jichuan {

// Runs `work`. An error that escapes it is logged and goes no further, so that the screen stays usable; the result is
// then false.
bool Guarded(std::string_view what, const std::function<void()>& work);

}  // namespace jichuan
