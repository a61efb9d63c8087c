#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace jichuan {

// The publisher's RSA-2048 key pair. Every failure is a std::runtime_error.
class SigningKey {
public:
    static SigningKey Generate();
    static SigningKey FromPem(std::string_view pem);

    std::string Pem() const;
    // The public half, as the client takes it.
    std::string Modulus() const;
    std::string Sign(std::string_view bytes) const;

private:
    explicit SigningKey(evp_pkey_st* key);

    std::shared_ptr<evp_pkey_st> key;
};

}  // namespace jichuan
