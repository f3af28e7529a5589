#pragma once
// Reading a whole input stream into memory with blocking reads, for a worker thread: a request's
// body of several megabytes copied on the main thread would hold up the window meanwhile.

#include <gio/gio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/result.h"

namespace dravolin {

// Every byte of `stream` up to its end; a stream longer than `max_bytes` fails with a sentence
// saying so, a failed read with the stream's error text after `read_error`.
Result<std::vector<std::uint8_t>> read_whole_stream(GInputStream* stream, std::size_t max_bytes);

}  // namespace dravolin
