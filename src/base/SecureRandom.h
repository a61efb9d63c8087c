#pragma once

#include <string>

namespace jichuan {

// From the system's secure generator.
std::string RandomBytes(std::size_t count);

// A fresh 128-bit identifier as 32 lower-case hexadecimal digits.
std::string RandomId();

}  // namespace jichuan
