#pragma once
// Minisign signatures of update packages, checked with libsodium (Ed25519). A package is trusted
// only when its signature was made by the key built into this program: the key id must match, the
// signature must cover the package, and the trusted comment must carry the key's global signature.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"

namespace dravolin {

struct MinisignPublicKey {
    std::array<std::uint8_t, 8> key_id;
    std::array<std::uint8_t, 32> key;
};

// Reads a public key given as the Base64 text of a minisign public-key file (comment line and key
// line), as the key file's text itself, or as the bare Base64 key line.
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view text);

// Verifies `package` against a signature given as the text of a minisign signature file or as the
// Base64 of that text. Both the prehashed form ("ED", BLAKE2b-512 of the package) and the legacy
// form ("Ed", the package itself) are accepted. Gives the trusted comment, which the global
// signature binds to the package signature; the failure is a sentence for the user.
Result<std::string> verify_minisign(const MinisignPublicKey& key, std::string_view signature, std::string_view package);

// The value of `name` in a trusted comment of tab-separated "name:value" fields, as the publishing
// script writes it ("timestamp:1767000000\tfile:dravolin\tversion:0.5.6"); nothing when absent.
std::optional<std::string> trusted_comment_field(std::string_view comment, std::string_view name);

}  // namespace dravolin
