#include "publish/SigningKey.h"

#include <openssl/core_names.h>
#include <openssl/pem.h>

#include <stdexcept>

#include "base/Hash.h"
#include "updates/HotSeal.h"
#include "updates/Owned.h"

namespace jichuan {
namespace {

constexpr unsigned kBits = 8 * HotSeal::SignatureBytes;

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

SigningKey::SigningKey(EVP_PKEY* made) : key(made, EVP_PKEY_free) {
    Require(made && EVP_PKEY_is_a(made, "RSA") && EVP_PKEY_get_bits(made) == kBits, "not a private RSA-2048 key");
}

SigningKey SigningKey::Generate() {
    unsigned bits = kBits;
    unsigned exponent = HotSeal::Exponent;
    const OSSL_PARAM wishes[] = {OSSL_PARAM_construct_uint(OSSL_PKEY_PARAM_RSA_BITS, &bits),
                                 OSSL_PARAM_construct_uint(OSSL_PKEY_PARAM_RSA_E, &exponent),
                                 OSSL_PARAM_construct_end()};
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> maker(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* made = nullptr;
    Require(maker && EVP_PKEY_keygen_init(maker.get()) == 1 && EVP_PKEY_CTX_set_params(maker.get(), wishes) == 1 &&
                EVP_PKEY_generate(maker.get(), &made) == 1,
            "cannot make a key");
    return SigningKey(made);
}

SigningKey SigningKey::FromPem(std::string_view pem) {
    const Owned<BIO, BIO_free> text(BIO_new_mem_buf(pem.data(), pem.size()));
    return SigningKey(text ? PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, nullptr) : nullptr);
}

std::string SigningKey::Pem() const {
    const Owned<BIO, BIO_free> text(BIO_new(BIO_s_mem()));
    Require(text && PEM_write_bio_PrivateKey(text.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "cannot write the key");
    char* start = nullptr;
    const long size = BIO_get_mem_data(text.get(), &start);
    return std::string(start, size);
}

std::string SigningKey::Modulus() const {
    BIGNUM* found = nullptr;
    Require(EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &found) == 1, "cannot read the key");
    const Owned<BIGNUM, BN_free> n(found);
    std::string bytes(HotSeal::SignatureBytes, '\0');
    BN_bn2binpad(n.get(), Writable(bytes), bytes.size());
    return ToBase64(bytes);
}

std::string SigningKey::Sign(std::string_view bytes) const {
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> signer(EVP_MD_CTX_new());
    std::string signature(HotSeal::SignatureBytes, '\0');
    size_t size = signature.size();
    Require(signer && EVP_DigestSignInit(signer.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
                EVP_DigestSign(signer.get(), Writable(signature), &size, Unsigned(bytes), bytes.size()) == 1,
            "cannot sign");
    return signature;
}

}  // namespace jichuan
