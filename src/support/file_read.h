#pragma once
// Reading a whole file into memory.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/result.h"

namespace dravolin {

// The file's bytes; a folder, a vanished file or a denied read fail with the system error text.
Result<std::string> read_whole_file(const std::filesystem::path& path);

// Storage for whole-file reads that is kept from one read to the next: a worker that reads
// hundreds of pictures of a few hundred kilobytes reuses one block instead of asking the system
// for fresh (and zero-filled) memory each time.
class FileBuffer {
public:
    // The file's bytes, valid until the next read through this buffer; fails like read_whole_file.
    Result<std::string_view> read(const std::filesystem::path& path);

private:
    void grow(std::size_t capacity, std::size_t keep);

    std::unique_ptr<char[]> data_;  // not value-initialised: every byte handed out was read first
    std::size_t capacity_ = 0;
};

}  // namespace dravolin
