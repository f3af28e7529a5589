#include "support/file_read.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "support/fs_probe.h"
#include "support/os_error.h"

namespace dravolin {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

Result<std::string> read_whole_file(const std::filesystem::path& path) {
    if (names_no_file(path)) return fail(system_error_text(EINVAL));
    std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) return fail(system_error_text(errno));

    // The size is only a hint (the file may grow while we read); one spare byte lets the first
    // read already see the end of a file that kept its size.
    struct stat info {};
    const bool sized = ::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode);
    std::string bytes;
    bytes.resize(sized ? static_cast<std::size_t>(info.st_size) + 1 : 64 * 1024);
    std::size_t length = 0;
    for (;;) {
        if (length == bytes.size()) bytes.resize(bytes.size() * 2);
        std::size_t got = std::fread(bytes.data() + length, 1, bytes.size() - length, file.get());
        length += got;
        if (got == 0) {
            if (std::ferror(file.get())) return fail(system_error_text(errno));
            break;
        }
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace dravolin
