// Conveniences for calling OpenSSL.
#pragma once

#include <memory>
#include <string_view>

namespace jichuan {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

// An object of a C library, with the function that frees it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

inline const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace jichuan
