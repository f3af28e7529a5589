#pragma once
// Standard Base64 (RFC 4648: the alphabet with "+" and "/", padded with "="), on one line.

#include <string>
#include <string_view>

namespace dravolin {

// Appends the encoding of `bytes` to `out`, which grows once by exactly the encoded size.
void append_base64(std::string& out, std::string_view bytes);

std::string base64(std::string_view bytes);

}  // namespace dravolin
