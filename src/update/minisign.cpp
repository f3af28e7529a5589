/*
 * Parses minisign public keys and checks update packages against detached signatures with
 * libsodium. A key or signature arrives as text, is split into lines, and its Base64 lines are
 * decoded into fixed-size binary records whose sizes are checked before any field is read.
 * Verification then runs in two stages with the same public key: first the package signature, then
 * the global signature over that signature plus the trusted comment. The comment is handed back
 * only after both pass, so a caller can rely on the fields that trusted_comment_field picks out of
 * it.
 */
#include "update/minisign.h"

#include <sodium.h>

#include <cstring>
#include <optional>
#include <vector>

namespace dravolin {

namespace {

constexpr std::string_view kTrustedPrefix = "trusted comment: ";
// Both records start with a 2-byte algorithm tag and an 8-byte key id. A 64-byte Ed25519 signature
// makes 74 bytes in total, a 32-byte public key 42.
constexpr std::size_t kSignatureLineBytes = 2 + 8 + crypto_sign_BYTES;
constexpr std::size_t kKeyLineBytes = 2 + 8 + crypto_sign_PUBLICKEYBYTES;

// sodium_init returns 0 on first success, 1 when already initialised and -1 on failure. The static
// runs it once, even with concurrent callers, and a failure is remembered rather than retried.
bool sodium_ready() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Strict decoding: with an end pointer given, libsodium stops at the first character outside the
// alphabet and still reports success, so the comparison with the end of the text is what rejects
// trailing characters. The buffer is an upper bound: 56 characters reserve 56 / 4 * 3 + 3 = 45
// bytes, and the resize cuts that to the 42 decoded.
std::optional<std::vector<std::uint8_t>> from_base64(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

// The views point into `text`, whose storage must outlive them. Empty lines inside are kept, but a
// final newline adds none: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The signature file's text: as given when it already reads like one, else decoded from Base64
// (the form in which an update feed carries it).
std::optional<std::string> signature_file_text(std::string_view given) {
    if (given.starts_with("untrusted comment:")) return std::string(given);
    // from_base64 is told to ignore no characters, so line breaks and spaces from wrapped text
    // have to go first.
    std::string compact;
    for (char c : given)
        if (c != '\n' && c != '\r' && c != ' ') compact.push_back(c);
    auto bytes = from_base64(compact);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view text) {
    if (!sodium_ready()) return fail("The update key could not be read because libsodium did not start.");
    std::string file_text(text);
    // 56 characters is exactly the Base64 length of a 42-byte key line (42 / 3 * 4), so text of
    // that size is taken as the bare line and decoded below. Other text without the comment line
    // must be a whole key file in Base64.
    if (!text.starts_with("untrusted comment:") && text.size() != 56) {
        auto decoded = from_base64(text);
        if (!decoded) return fail("The update key is not valid Base64.");
        file_text.assign(decoded->begin(), decoded->end());
    }
    // The key line is the last non-empty line (the only one when the bare line was given).
    std::string_view key_line;
    for (std::string_view line : lines_of(file_text))
        if (!line.empty()) key_line = line;
    auto bytes = from_base64(key_line);
    // The size test comes first, so the tag bytes here and the copies at offsets 2 and 10 below
    // stay within the decoded data.
    if (!bytes || bytes->size() != kKeyLineBytes || (*bytes)[0] != 'E' || (*bytes)[1] != 'd')
        return fail("The update key is not a minisign public key.");
    MinisignPublicKey key;
    std::memcpy(key.key_id.data(), bytes->data() + 2, key.key_id.size());
    std::memcpy(key.key.data(), bytes->data() + 10, key.key.size());
    return key;
}

Result<std::string> verify_minisign(const MinisignPublicKey& key, std::string_view signature,
                                    std::string_view package) {
    if (!sodium_ready()) return fail("The update could not be checked because libsodium did not start.");
    if (signature.empty()) return fail("The update package has no signature, so it was not installed.");
    auto text = signature_file_text(signature);
    const std::string unreadable = "The update package's signature could not be read, so it was not installed.";
    if (!text) return fail(unreadable);
    // These views refer to the string inside `text`, which therefore has to stay alive and
    // unchanged until the function returns.
    const auto lines = lines_of(*text);
    // Expected order: untrusted comment, package signature, trusted comment, global signature.
    // Lines after the fourth are ignored.
    if (lines.size() < 4 || !lines[0].starts_with("untrusted comment:") || !lines[2].starts_with(kTrustedPrefix))
        return fail(unreadable);
    auto signature_line = from_base64(lines[1]);
    auto global_signature = from_base64(lines[3]);
    if (!signature_line || signature_line->size() != kSignatureLineBytes || !global_signature ||
        global_signature->size() != crypto_sign_BYTES)
        return fail(unreadable);

    // Layout of the 74 bytes: tag at 0 to 1, key id at 2 to 9, signature at 10 to 73. The pointers
    // borrow from signature_line.
    const std::uint8_t* algorithm = signature_line->data();
    const std::uint8_t* key_id = algorithm + 2;
    const std::uint8_t* package_signature = key_id + 8;
    const bool prehashed = algorithm[0] == 'E' && algorithm[1] == 'D';
    const bool legacy = algorithm[0] == 'E' && algorithm[1] == 'd';
    if (!prehashed && !legacy) return fail(unreadable);
    // A matching id only shows which key the signature claims; the proof is the verification
    // below. Testing it first gives the user a more exact message for a different key.
    if (std::memcmp(key_id, key.key_id.data(), key.key_id.size()) != 0)
        return fail("The update package was signed with a key this build does not trust, so it was not installed.");

    const std::string refused = "The update package's signature does not match its content, so it was not installed.";
    int status;
    if (prehashed) {
        // The signature covers the full 64-byte digest, so the output length must stay at the
        // maximum: BLAKE2b mixes the length into its result, and a shorter digest is not a prefix
        // of this one.
        std::uint8_t digest[crypto_generichash_BYTES_MAX];
        crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(package.data()),
                           package.size(), nullptr, 0);
        status = crypto_sign_verify_detached(package_signature, digest, sizeof digest, key.key.data());
    } else {
        status = crypto_sign_verify_detached(package_signature, reinterpret_cast<const unsigned char*>(package.data()),
                                             package.size(), key.key.data());
    }
    if (status != 0) return fail(refused);

    // The trusted comment (time stamp, file name) is bound to the signature by the global signature.
    const std::string_view trusted = lines[2].substr(kTrustedPrefix.size());
    // The signed message is the 64 raw signature bytes followed by the comment without its prefix
    // or line ending. An 11-character comment thus gives 75 bytes.
    std::vector<std::uint8_t> signed_comment(package_signature, package_signature + crypto_sign_BYTES);
    signed_comment.insert(signed_comment.end(), trusted.begin(), trusted.end());
    if (crypto_sign_verify_detached(global_signature->data(), signed_comment.data(), signed_comment.size(),
                                    key.key.data()) != 0)
        return fail("The update package's trusted comment is not signed by the update key, so it was not installed.");
    return std::string(trusted);
}

// The first field with a non-empty value wins. For "version", the field "version:0.5.6" has 13
// characters, more than 7 + 1, and a colon at index 7, so "0.5.6" is returned. A bare "version:"
// is passed over, and "versions:1" fails the colon test.
std::optional<std::string> trusted_comment_field(std::string_view comment, std::string_view name) {
    while (true) {
        const auto tab = comment.find('\t');
        const std::string_view field = comment.substr(0, tab);
        if (field.size() > name.size() + 1 && field.starts_with(name) && field[name.size()] == ':')
            return std::string(field.substr(name.size() + 1));
        if (tab == std::string_view::npos) return std::nullopt;
        comment.remove_prefix(tab + 1);
    }
}

}  // namespace dravolin
