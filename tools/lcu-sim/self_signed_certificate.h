#pragma once
// A throw-away TLS identity for the simulator: made fresh at every start so no key ever lands on
// disk or in the repository.

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "support/result.h"

namespace lcu_sim {

struct X509Free {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct EvpPkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

struct SelfSignedCertificate {
    std::unique_ptr<X509, X509Free> certificate;
    std::unique_ptr<EVP_PKEY, EvpPkeyFree> key;
};

// An EC P-256 key and a certificate for 127.0.0.1 (subject and IP subject-alternative name),
// valid from now for `valid_days`.
dravolin::Result<SelfSignedCertificate> make_self_signed_certificate(int valid_days = 2);

}  // namespace lcu_sim
