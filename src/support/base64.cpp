#include "support/base64.h"

#include <algorithm>

namespace dravolin {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

void append_base64(std::string& out, std::string_view bytes) {
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    // Encoded a block at a time into a small buffer on the stack and appended from there: growing
    // the text first would fill hundreds of kilobytes with zeros only to overwrite them.
    constexpr std::size_t kBlockInput = 3 * 1024;
    char block[kBlockInput / 3 * 4];
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    while (left >= 3) {
        const std::size_t groups = std::min(left, kBlockInput) / 3;
        char* to = block;
        for (std::size_t i = 0; i < groups; ++i, from += 3) {
            const unsigned group = (from[0] << 16) | (from[1] << 8) | from[2];
            *to++ = kAlphabet[(group >> 18) & 63];
            *to++ = kAlphabet[(group >> 12) & 63];
            *to++ = kAlphabet[(group >> 6) & 63];
            *to++ = kAlphabet[group & 63];
        }
        out.append(block, to);
        left -= groups * 3;
    }
    if (left > 0) {
        const unsigned group = (from[0] << 16) | (left == 2 ? from[1] << 8 : 0);
        const char tail[4] = {kAlphabet[(group >> 18) & 63], kAlphabet[(group >> 12) & 63],
                              left == 2 ? kAlphabet[(group >> 6) & 63] : '=', '='};
        out.append(tail, 4);
    }
}

std::string base64(std::string_view bytes) {
    std::string out;
    append_base64(out, bytes);
    return out;
}

}  // namespace dravolin
