/*
 * Provides the station's time in unix seconds, either from the system or from a file.
 */
#include "localstation/Options.h"

#include "base/Disk.h"
#include "base/Errors.h"
#include "base/Text.h"

namespace jichuan::localstation {

int64_t SystemClock() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

Clock FileClock(std::string file) {
    return [file = std::move(file)] {
        const auto now = ParseInteger<int64_t>(Trim(Disk().Read(file).value_or("")));
        // A missing file reads as empty text and ends here too, so a bad clock throws instead of
        // yielding zero.
        if (!now || *now < 1 || *now > kLastSecond) throw InvalidData(file + " does not hold a time in unix seconds");
        return *now;
    };
}

}  // namespace jichuan::localstation
