#include "self_signed_certificate.h"

#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

namespace lcu_sim {
namespace {

std::string openssl_error(const char* step) {
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return std::string(step) + ": " + text;
}

bool add_extension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

}  // namespace

dravolin::Result<SelfSignedCertificate> make_self_signed_certificate(int valid_days) {
    SelfSignedCertificate made;
    made.key.reset(EVP_EC_gen("P-256"));
    if (!made.key) return dravolin::fail(openssl_error("could not generate the key"));

    made.certificate.reset(X509_new());
    X509* certificate = made.certificate.get();
    if (!certificate) return dravolin::fail(openssl_error("could not allocate the certificate"));

    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) return dravolin::fail(openssl_error("no random serial"));
    serial[0] &= 0x7f;  // serial numbers must be positive
    BIGNUM* serial_number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serial_set = serial_number && BN_to_ASN1_INTEGER(serial_number, X509_get_serialNumber(certificate));
    BN_free(serial_number);
    if (!serial_set) return dravolin::fail(openssl_error("could not set the serial"));

    X509_set_version(certificate, 2);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 60L * 60 * 24 * valid_days);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("lcu-sim"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    if (!add_extension(certificate, NID_subject_alt_name, "IP:127.0.0.1") ||
        !add_extension(certificate, NID_basic_constraints, "critical,CA:FALSE"))
        return dravolin::fail(openssl_error("could not add extensions"));

    if (X509_set_pubkey(certificate, made.key.get()) != 1 || X509_sign(certificate, made.key.get(), EVP_sha256()) == 0)
        return dravolin::fail(openssl_error("could not sign the certificate"));
    return made;
}

}  // namespace lcu_sim
