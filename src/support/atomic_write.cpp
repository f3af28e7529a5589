/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. Until
 * the rename the target is untouched, so a failure at any step leaves the old content, and
 * TempFile's destructor clears up whatever was made.
 */
#include "support/atomic_write.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "support/fs_probe.h"
#include "support/os_error.h"

namespace dravolin {

namespace {

// The temporary file: closed, and removed unless it was renamed into place.
class TempFile {
public:
    explicit TempFile(std::string path_template) : path_(std::move(path_template)) {
        // Fills in the X's inside path_ itself, so path() names the real file. The umask applies
        // to 0666: with 022 the file gets 0644.
        fd_ = g_mkstemp_full(path_.data(), O_WRONLY | O_CLOEXEC, 0666);
        created_ = fd_ >= 0;
    }
    ~TempFile() {
        close();
        if (created_ && !renamed_) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Closing can report a deferred write error, so it is checked before the rename.
    int close() {
        if (fd_ < 0) return 0;
        int status = ::close(fd_);
        // Cleared even when closing failed, so the destructor does not close the number again.
        fd_ = -1;
        return status;
    }
    void mark_renamed() { renamed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool renamed_ = false;
};

// Returns 0 or the errno value. A write may take only part: if 4 of 10 bytes go out, the loop
// carries on with the other 6.
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

Result<void> replace_file_atomically(const std::filesystem::path& target, std::string_view bytes,
                                     std::optional<mode_t> mode) {
    if (names_no_file(target)) return fail(system_error_text(EINVAL));
    // Same folder as the target, so the rename never crosses file systems.
    std::filesystem::path temp = target;
    // For example, "notes.json" gives ".notes.json." plus six random characters.
    temp.replace_filename("." + target.filename().native() + ".XXXXXX");
    TempFile file(temp.native());
    if (file.fd() < 0) return fail(system_error_text(errno));
    if (int error = write_all(file.fd(), bytes)) return fail(system_error_text(error));
    // Unlike the mode at creation, this one is not cut down by the umask.
    if (mode && ::fchmod(file.fd(), *mode) != 0) return fail(system_error_text(errno));
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (::fsync(file.fd()) != 0) return fail(system_error_text(errno));
    if (file.close() != 0) return fail(system_error_text(errno));
    if (std::rename(file.path().c_str(), target.c_str()) != 0) return fail(system_error_text(errno));
    file.mark_renamed();
    return {};
}

}  // namespace dravolin
