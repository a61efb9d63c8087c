/*
 * Provides the key and self-signed certificate that the station serves TLS with, reusing the pair
 * on disk while it still fits. EnsureCertificate asks Usable first; if the answer is no, it makes
 * a P-256 key, has SelfSign build and sign a certificate for it, and saves both. Files that are
 * missing or unreadable just lead to a new pair, while an OpenSSL failure in making one throws
 * through Check.
 */
#include "localstation/front/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "base/Days.h"
#include "base/Disk.h"

namespace jichuan::localstation {
namespace {

constexpr int kValidDays = 3650;

// The free function is part of the type, so the pointer carries no deleter of its own;
// integral_constant converts to the function when called.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Bio = Owned<BIO, BIO_free>;
using Certificate = Owned<X509, X509_free>;
using PrivateKey = Owned<EVP_PKEY, EVP_PKEY_free>;

void Check(bool done) {
    if (!done) throw std::runtime_error("cannot make the station's certificate");
}

bool IsNumeric(const std::string& address) {
    return Owned<ASN1_OCTET_STRING, ASN1_OCTET_STRING_free>(a2i_IPADDRESS(address.c_str())) != nullptr;
}

bool Usable(const CertificateFiles& files, const std::string& address) {
    const Bio certificateFile(BIO_new_file(files.certificate.c_str(), "r"));
    const Bio keyFile(BIO_new_file(files.key.c_str(), "r"));
    if (!certificateFile || !keyFile) return false;
    const Certificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    const PrivateKey key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    if (!certificate || !key || !X509_check_private_key(certificate.get(), key.get())) return false;
    // Zero means the date could not be read, so it counts as expired.
    if (X509_cmp_current_time(X509_get0_notAfter(certificate.get())) <= 0) return false;
    // Compared with 1 because these checks report errors as negative numbers, which would pass as
    // true.
    return IsNumeric(address) ? X509_check_ip_asc(certificate.get(), address.c_str(), 0) == 1
                              : X509_check_host(certificate.get(), address.c_str(), 0, 0, nullptr) == 1;
}

void Extend(X509* certificate, int kind, const std::string& value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    // The certificate takes a copy, so the extension is still freed here.
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

Certificate SelfSign(EVP_PKEY* key, const std::string& address) {
    Certificate owned(X509_new());
    X509* certificate = owned.get();
    Check(certificate && X509_set_version(certificate, X509_VERSION_3) && X509_set_pubkey(certificate, key));

    const Owned<BIGNUM, BN_free> serial(BN_new());
    // With its top bit set, a 127-bit serial is never zero, and it fits 16 bytes as a positive
    // number.
    Check(serial && BN_rand(serial.get(), 127, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) &&
          BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)));
    // Starting a day back lets a client whose clock is somewhat behind accept it.
    Check(X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kSecondsPerDay));

    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* title = reinterpret_cast<const unsigned char*>("jichuan local station");
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title, -1, -1, 0) &&
          X509_set_issuer_name(certificate, name));

    // Not an authority: trusting it vouches for this station and for nothing else.
    Extend(certificate, NID_basic_constraints, "critical,CA:FALSE");
    Extend(certificate, NID_ext_key_usage, "serverAuth");
    Extend(certificate, NID_subject_alt_name,
           "DNS:localhost,IP:127.0.0.1,IP:::1," + std::string(IsNumeric(address) ? "IP:" : "DNS:") + address);
    // Comes last, since the signature covers everything set above.
    Check(X509_sign(certificate, key, EVP_sha256()));
    return owned;
}

void Save(const std::string& path, const Bio& pem) {
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(pem.get(), &bytes);
    Disk().Write(path, {bytes, static_cast<size_t>(size)});
}

}  // namespace

CertificateFiles EnsureCertificate(const std::string& data, const std::string& address) {
    CertificateFiles files{data + "/certificate.pem", data + "/key.pem"};
    if (Usable(files, address)) return files;

    const PrivateKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Bio keyPem(BIO_new(BIO_s_mem()));
    const Bio certificatePem(BIO_new(BIO_s_mem()));
    Check(key && keyPem && certificatePem);
    Check(PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
    // The temporary certificate lives until this whole expression ends, so the pointer holds
    // during the write.
    Check(PEM_write_bio_X509(certificatePem.get(), SelfSign(key.get(), address).get()));
    Save(files.key, keyPem);
    // A stop between the two saves leaves a missing or mismatched certificate, which Usable turns
    // down next time.
    Save(files.certificate, certificatePem);
    return files;
}

}  // namespace jichuan::localstation
