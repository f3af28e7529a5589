// Update signatures and keys as any bytes: the public-key reader and the minisign check never
// crash, and a made-up signature never verifies against the built-in test key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "update/minisign.h"

namespace {

// A minisign public key (its Base64 key line) whose secret key was thrown away when it was made.
constexpr const char* kPublicKey = "RWRAqdHjFWW707meVCuQfUgjvDD3vfd/x74Dma29T3p2ScuPi/nX2mvs";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)dravolin::parse_minisign_public_key(bytes);
    static const auto key = dravolin::parse_minisign_public_key(kPublicKey);
    if (!key) std::abort();
    // The input as the signature (as a file's text and as the feed's Base64 of it) of a fixed
    // package, and as the package of an empty signature.
    if (dravolin::verify_minisign(*key, bytes,
                                  "\x7f"
                                  "ELF package"))
        std::abort();
    if (dravolin::verify_minisign(*key, "", bytes)) std::abort();
    if (auto field = dravolin::trusted_comment_field(bytes, "version"); field && field->find('\t') != std::string::npos)
        std::abort();
    return 0;
}
