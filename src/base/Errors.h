#pragma once

#include <stdexcept>

namespace jichuan {

// An operation that the rules do not allow now. `what()` is the hint shown to the player.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input that is malformed, damaged or out of range.
class InvalidData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that could not be read, written or moved.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace jichuan
