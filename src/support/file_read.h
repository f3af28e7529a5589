#pragma once
// Reading a whole file into memory. Only regular files are read, and only up to a size the caller
// names: a FIFO or a device where a file is expected (a lockfile, the settings file, a picture)
// would otherwise block the reader for ever or feed it without end.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "support/result.h"

namespace dravolin {

// The file's bytes; a folder, a vanished file or a denied read fail with the system error text,
// anything that is no regular file or is larger than `max_bytes` with a sentence saying so. The
// open never waits (a FIFO without a writer is refused, not waited on).
Result<std::string> read_whole_file(const std::filesystem::path& path, std::size_t max_bytes);

// Storage for whole-file reads that is kept from one read to the next: a worker that reads
// hundreds of pictures of a few hundred kilobytes reuses one block instead of asking the system
// for fresh (and zero-filled) memory each time.
class FileBuffer {
public:
    // The file's bytes, valid until the next read through this buffer; fails like read_whole_file.
    Result<std::string_view> read(const std::filesystem::path& path, std::size_t max_bytes);

private:
    void grow(std::size_t capacity, std::size_t keep);

    std::unique_ptr<char[]> data_;  // not value-initialised: every byte handed out was read first
    std::size_t capacity_ = 0;
};

}  // namespace dravolin
