#pragma once
// Trimming by the Unicode White_Space property, so that a line break, a no-break space or an
// ideographic space at either end of a text counts as white space.

#include <string_view>

namespace dravolin {

// `text` must be valid UTF-8.
std::string_view trim_white_space(std::string_view text);

bool is_blank(std::string_view text);

}  // namespace dravolin
