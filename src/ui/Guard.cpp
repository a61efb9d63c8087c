/*
 * Turns an exception from a piece of work into a log line and a false result; only types derived
 * from std::exception are caught.
 */
#include "ui/Guard.h"

#include <exception>

#include "base/Log.h"

namespace jichuan {

bool Guarded(std::string_view what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
        return false;
    }
}

}  // namespace jichuan
