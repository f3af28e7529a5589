#pragma once
// Text that is sure to be valid UTF-8, whatever bytes it was made from.

#include <string>
#include <string_view>

namespace dravolin {

// `bytes` as valid UTF-8: every well-formed character is kept (NUL included), and each maximal
// stretch that cannot be part of a character (a stray byte, a cut-off sequence, a surrogate, a code
// point past U+10FFFF, an overlong form) becomes one U+FFFD.
std::string lossy_utf8(std::string_view bytes);

}  // namespace dravolin
