#include "support/file_read.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "support/fs_probe.h"
#include "support/os_error.h"

namespace dravolin {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void FileBuffer::grow(std::size_t capacity, std::size_t keep) {
    std::unique_ptr<char[]> larger(new char[capacity]);
    if (keep > 0) std::memcpy(larger.get(), data_.get(), keep);
    data_ = std::move(larger);
    capacity_ = capacity;
}

Result<std::string_view> FileBuffer::read(const std::filesystem::path& path) {
    if (names_no_file(path)) return fail(system_error_text(EINVAL));
    std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) return fail(system_error_text(errno));

    // The size is only a hint (the file may grow while we read); one spare byte lets the first
    // read already see the end of a file that kept its size.
    struct stat info {};
    const bool sized = ::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode);
    const std::size_t wanted = sized ? static_cast<std::size_t>(info.st_size) + 1 : 64 * 1024;
    if (capacity_ < wanted) grow(wanted, 0);
    std::size_t length = 0;
    for (;;) {
        if (length == capacity_) grow(capacity_ * 2, length);
        std::size_t got = std::fread(data_.get() + length, 1, capacity_ - length, file.get());
        length += got;
        if (got == 0) {
            if (std::ferror(file.get())) return fail(system_error_text(errno));
            break;
        }
    }
    return std::string_view(data_.get(), length);
}

Result<std::string> read_whole_file(const std::filesystem::path& path) {
    FileBuffer buffer;
    auto bytes = buffer.read(path);
    if (!bytes) return fail(bytes.error());
    return std::string(*bytes);
}

}  // namespace dravolin
