/*
 * Builds and signs the JSON answer of the token endpoint. entitlements_body fills two sets of
 * claims from one puuid and one time, and sign_sim_token turns each into header, claims and
 * signature joined by dots. The private key is parsed on first use and then shared by later calls.
 * A failure to read the key or to sign comes back as an error Result, and no partial body is
 * returned.
 */
#include "sim_entitlements.h"

#include <memory>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include "sim_signing_key.h"
#include "support/base64.h"

namespace lcu_sim {
namespace {

using dravolin::Json;

// JWTs use the URL-safe Base64 alphabet without padding.
std::string base64url(std::string_view bytes) {
    // Sixteen bytes, for example, encode to 24 characters ending in two '=' signs, of which 22
    // remain.
    std::string text = dravolin::base64(bytes);
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Read once; the key never changes while the simulator runs.
EVP_PKEY* signing_key() {
    // Initialisation of a function-local static is thread-safe, so concurrent first requests parse
    // the key once. A failed read is kept as well: every later call then returns null.
    static const std::unique_ptr<EVP_PKEY, KeyFree> key = [] {
        // Length -1 makes OpenSSL measure the text up to its terminating NUL.
        BIO* bio = BIO_new_mem_buf(kSimSigningKeyPem, -1);
        EVP_PKEY* read = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
        BIO_free(bio);
        return std::unique_ptr<EVP_PKEY, KeyFree>(read);
    }();
    return key.get();
}

std::string random_id() {
    unsigned char bytes[16];
    // If the random generator fails, a fixed id is used, and tokens made that way share it.
    if (RAND_bytes(bytes, sizeof bytes) != 1) return "lcu-sim";
    return base64url(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

}  // namespace

dravolin::Result<std::string> sign_sim_token(const Json& claims) {
    EVP_PKEY* key = signing_key();
    if (!key) return dravolin::fail("the simulator's signing key could not be read");
    const Json header = {{"alg", "RS256"}, {"typ", "JWT"}, {"kid", kSimTokenKeyId}};
    // The signature covers exactly this text, so the same string has to be signed and sent;
    // dumping the JSON a second time for the result would risk a mismatch.
    const std::string input = base64url(header.dump()) + "." + base64url(claims.dump());

    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    std::size_t size = 0;
    // The first EVP_DigestSign call has no output buffer and only reports the largest size a
    // signature may take.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(input.data()),
                       input.size()) != 1)
        return dravolin::fail("the simulator could not sign a token");
    std::string signature(size, '\0');
    // Here size goes in as the buffer's capacity and comes out as the length really written, hence
    // the resize below.
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(input.data()), input.size()) != 1)
        return dravolin::fail("the simulator could not sign a token");
    signature.resize(size);
    return input + "." + base64url(signature);
}

dravolin::Result<std::string> entitlements_body(const std::string& puuid, std::chrono::system_clock::time_point now) {
    // JWT times are whole seconds, so the fraction is dropped. Issued at 1000, a token expires at
    // 4600.
    const auto issued = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    const auto expires = issued + kSimTokenLifetime.count();
    auto access = sign_sim_token({{"iss", kSimTokenIssuer},
                                  {"sub", puuid},
                                  {"scp", Json::array({"openid", "link", "ban", "lol_region", "account"})},
                                  {"cid", "lol"},
                                  {"iat", issued},
                                  {"exp", expires},
                                  {"jti", random_id()}});
    if (!access) return dravolin::fail(access.error());
    auto entitlements = sign_sim_token({{"iss", std::string(kSimTokenIssuer) + "/entitlements"},
                                        {"sub", puuid},
                                        {"entitlements", Json::array()},
                                        {"iat", issued},
                                        {"exp", expires},
                                        {"jti", random_id()}});
    if (!entitlements) return dravolin::fail(entitlements.error());
    const Json body = {{"accessToken", *access},
                       {"token", *entitlements},
                       {"subject", puuid},
                       {"issuer", kSimTokenIssuer},
                       {"entitlements", Json::array()}};
    return body.dump();
}

}  // namespace lcu_sim
