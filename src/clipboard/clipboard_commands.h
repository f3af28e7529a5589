#pragma once
// The clipboard command: a picture drawn by the interface, handed over as raw pixels, encoded here
// and put on the system clipboard. Encoding natively, off the page, keeps the interface answering
// while a large picture is copied.

#include "bridge/command.h"

namespace dravolin {

// The largest picture side taken: larger than any canvas the web view draws.
inline constexpr std::int64_t kMaxPictureSide = 16384;

void add_clipboard_commands(CommandTable& table);

}  // namespace dravolin
