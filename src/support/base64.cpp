#include "support/base64.h"

namespace dravolin {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

void append_base64(std::string& out, std::string_view bytes) {
    const std::size_t start = out.size();
    out.resize(start + (bytes.size() + 2) / 3 * 4);
    char* to = out.data() + start;
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    for (; left >= 3; left -= 3, from += 3) {
        const unsigned group = (from[0] << 16) | (from[1] << 8) | from[2];
        *to++ = kAlphabet[(group >> 18) & 63];
        *to++ = kAlphabet[(group >> 12) & 63];
        *to++ = kAlphabet[(group >> 6) & 63];
        *to++ = kAlphabet[group & 63];
    }
    if (left > 0) {
        const unsigned group = (from[0] << 16) | (left == 2 ? from[1] << 8 : 0);
        *to++ = kAlphabet[(group >> 18) & 63];
        *to++ = kAlphabet[(group >> 12) & 63];
        *to++ = left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        *to++ = '=';
    }
}

std::string base64(std::string_view bytes) {
    std::string out;
    append_base64(out, bytes);
    return out;
}

}  // namespace dravolin
