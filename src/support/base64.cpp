#include "support/base64.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace dravolin {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

#if defined(__x86_64__)
// Twelve input bytes become sixteen characters per step in SSE registers (W. Mula and D. Lemire,
// "Faster Base64 Encoding and Decoding Using AVX2 Instructions", 2018, the SSE form). Each step
// loads sixteen bytes, so it stops while at least that many are left; the caller encodes the rest.
// Returns how many input bytes were encoded, a multiple of three.
__attribute__((target("ssse3"))) std::size_t encode_ssse3(const unsigned char* from, std::size_t size, char* to) {
    // Each 32-bit lane gets the bytes b1 b0 b2 b1 of its three input bytes.
    const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
    // What to add to each 6-bit value, chosen by its range: 0-25 "A", 26-51 "a", 52-61 "0",
    // 62 "+", 63 "/".
    const __m128i offsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                          '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    std::size_t done = 0;
    for (; done + 16 <= size; done += 12, to += 16) {
        __m128i in = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done)), spread);
        // The four 6-bit values of each lane, each moved into a byte of its own.
        const __m128i high = _mm_mulhi_epu16(_mm_and_si128(in, _mm_set1_epi32(0x0fc0fc00)), _mm_set1_epi32(0x04000040));
        const __m128i low = _mm_mullo_epi16(_mm_and_si128(in, _mm_set1_epi32(0x003f03f0)), _mm_set1_epi32(0x01000010));
        const __m128i values = _mm_or_si128(high, low);
        // 52-63 become 1-12, 0-51 become 0; then 0-25 become 13.
        __m128i range = _mm_subs_epu8(values, _mm_set1_epi8(51));
        range = _mm_or_si128(range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), values), _mm_set1_epi8(13)));
        const __m128i characters = _mm_add_epi8(_mm_shuffle_epi8(offsets, range), values);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), characters);
    }
    return done;
}

bool has_ssse3() {
    static const bool supported = __builtin_cpu_supports("ssse3");
    return supported;
}
#endif

// Encodes whole groups of three bytes; returns how many input bytes were encoded.
std::size_t encode_groups(const unsigned char* from, std::size_t size, char* to) {
    std::size_t done = 0;
#if defined(__x86_64__)
    if (has_ssse3()) {
        done = encode_ssse3(from, size, to);
        to += done / 3 * 4;
    }
#endif
    for (; done + 3 <= size; done += 3) {
        const unsigned group = (from[done] << 16) | (from[done + 1] << 8) | from[done + 2];
        *to++ = kAlphabet[(group >> 18) & 63];
        *to++ = kAlphabet[(group >> 12) & 63];
        *to++ = kAlphabet[(group >> 6) & 63];
        *to++ = kAlphabet[group & 63];
    }
    return done;
}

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
        const std::size_t encoded = encode_groups(from, std::min(left, kBlockInput), block);
        out.append(block, encoded / 3 * 4);
        from += encoded;
        left -= encoded;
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
