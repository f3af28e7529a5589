// The body of an error answer in whatever charset its header names: the first line of the input
// is the Content-Type, the rest the body. The text must come out as valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "league/error_body_text.h"
#include "support/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = input.find('\n');
    const std::string_view content_type = input.substr(0, line_end);
    const std::string_view body = line_end == std::string_view::npos ? std::string_view() : input.substr(line_end + 1);
    const std::string text = dravolin::decode_body_text(body, content_type);
    if (dravolin::lossy_utf8(text) != text) std::abort();
    // lossy_utf8 keeps valid text as it is and makes anything else valid.
    const std::string once = dravolin::lossy_utf8(input);
    if (dravolin::lossy_utf8(once) != once) std::abort();
    return 0;
}
