#pragma once
// The text of an error answer's body, for the message the user sees.

#include <string>
#include <string_view>

namespace dravolin {

// Decodes `body` with the charset named in `content_type` ("text/plain; charset=ISO-8859-1"). A
// byte-order mark at the start wins over the header; UTF-8 is used when neither names a known
// charset; bytes that do not decode become U+FFFD. The result is UTF-8 without the mark.
std::string decode_body_text(std::string_view body, std::string_view content_type);

}  // namespace dravolin
