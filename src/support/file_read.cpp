#include "support/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "support/fs_probe.h"
#include "support/os_error.h"
#include "support/unique_fd.h"

namespace dravolin {

void FileBuffer::grow(std::size_t capacity, std::size_t keep) {
    std::unique_ptr<char[]> larger(new char[capacity]);
    if (keep > 0) std::memcpy(larger.get(), data_.get(), keep);
    data_ = std::move(larger);
    capacity_ = capacity;
}

Result<std::string_view> FileBuffer::read(const std::filesystem::path& path, std::size_t max_bytes) {
    if (names_no_file(path)) return fail(system_error_text(EINVAL));
    // O_NONBLOCK: opening a FIFO for reading waits for a writer otherwise. It changes nothing for
    // the regular files that are read below.
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file) return fail(system_error_text(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return fail(system_error_text(errno));
    if (S_ISDIR(info.st_mode)) return fail(system_error_text(EISDIR));
    if (!S_ISREG(info.st_mode)) return fail("it is not a regular file");
    const std::string too_large = "it is larger than " + std::to_string(max_bytes) + " bytes";
    if (static_cast<std::uint64_t>(info.st_size) > max_bytes) return fail(too_large);

    // The size is only a hint (the file may grow while we read); one spare byte lets the first
    // read already see the end of a file that kept its size, and the read stops one byte past the
    // limit, which is enough to tell that the file outgrew it.
    const std::size_t wanted = static_cast<std::size_t>(info.st_size) + 1;
    if (capacity_ < wanted) grow(wanted, 0);
    std::size_t length = 0;
    for (;;) {
        if (length == capacity_) grow(std::min(capacity_ * 2, max_bytes + 1), length);
        const ssize_t got = ::read(file.get(), data_.get() + length, capacity_ - length);
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(system_error_text(errno));
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
        if (length > max_bytes) return fail(too_large);
    }
    return std::string_view(data_.get(), length);
}

Result<std::string> read_whole_file(const std::filesystem::path& path, std::size_t max_bytes) {
    FileBuffer buffer;
    auto bytes = buffer.read(path, max_bytes);
    if (!bytes) return fail(bytes.error());
    return std::string(*bytes);
}

}  // namespace dravolin
