#include "support/utf8_text.h"

namespace dravolin {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

struct LeadByte {
    std::size_t continuation_bytes;   // 0 when the byte cannot begin a character
    unsigned char second_low = 0x80;  // allowed range of the first continuation byte
    unsigned char second_high = 0xBF;
};

// The well-formed sequences of the Unicode standard (its table 3-7): the narrower ranges after
// E0, ED, F0 and F4 rule out overlong forms, surrogates and code points past U+10FFFF.
LeadByte lead_byte(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {1};
    if (byte == 0xE0) return {2, 0xA0, 0xBF};
    if (byte == 0xED) return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {2};
    if (byte == 0xF0) return {3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {3};
    if (byte == 0xF4) return {3, 0x80, 0x8F};
    return {0};
}

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
            ++at;
            continue;
        }
        const LeadByte lead = lead_byte(byte);
        std::size_t next = at + 1;
        std::size_t matched = 0;
        while (matched < lead.continuation_bytes && next < bytes.size()) {
            const auto continuation = static_cast<unsigned char>(bytes[next]);
            const unsigned char low = matched == 0 ? lead.second_low : 0x80;
            const unsigned char high = matched == 0 ? lead.second_high : 0xBF;
            if (continuation < low || continuation > high) break;
            ++matched;
            ++next;
        }
        if (lead.continuation_bytes > 0 && matched == lead.continuation_bytes)
            text.append(bytes.substr(at, next - at));
        else
            text.append(kReplacement);
        at = next;
    }
    return text;
}

}  // namespace dravolin
