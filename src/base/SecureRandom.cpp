/*
 * Fills a string with bytes from OpenSSL's RAND_bytes, throwing when that does not report success,
 * and writes 16 of them in hexadecimal as an identifier.
 */
#include "base/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "base/Hash.h"

namespace jichuan {

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no secure random numbers");
    }
    return bytes;
}

std::string RandomId() {
    return ToHex(RandomBytes(16));
}

}  // namespace jichuan
