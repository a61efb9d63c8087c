/*
 * Measures names, passwords and recovery codes against fixed lengths, counting the first two in
 * UTF-16 units.
 */
#include "wire/Identity.h"

#include "base/Hash.h"
#include "base/Text.h"

namespace jichuan {

bool NameFits(std::string_view name) {
    const int length = Utf16Length(name);
    return length >= 2 && length <= 12;
}

bool PhraseFits(std::string_view phrase) {
    const int length = Utf16Length(phrase);
    return length >= 6 && length <= 64 && !IsBlank(phrase);
}

std::string CleanCode(std::string_view code) {
    return ToUpper(Replace(Replace(code, " ", ""), "-", ""));
}

bool CodeFits(std::string_view code) {
    // CleanCode returns upper case, so the code is lowered again for the hexadecimal test.
    return IsLowerHex(ToLower(CleanCode(code)), 32);
}

}  // namespace jichuan
