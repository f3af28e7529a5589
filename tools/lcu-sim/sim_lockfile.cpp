/*
 * Creates the lockfile through a temporary file and a rename, and removes it when the owning
 * WrittenLockfile is destroyed.
 */
#include "sim_lockfile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace lcu_sim {

std::string lockfile_text(long pid, std::uint16_t port, const std::string& password) {
    return "LeagueClient:" + std::to_string(pid) + ":" + std::to_string(port) + ":" + password + ":https";
}

dravolin::Result<WrittenLockfile> WrittenLockfile::write(const std::filesystem::path& path, const std::string& text) {
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return dravolin::fail("cannot write " + temporary.string() + ": " + std::strerror(errno));
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close may overwrite errno, so the value left by write is kept first.
    const int saved_errno = errno;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Picks the errno of the step that failed, and does so before unlink can change it.
        const int error = written ? errno : saved_errno;
        ::unlink(temporary.c_str());
        return dravolin::fail("cannot write " + path.string() + ": " + std::strerror(error));
    }
    return WrittenLockfile(path);
}

WrittenLockfile::WrittenLockfile(WrittenLockfile&& other) noexcept : path_(std::move(other.path_)) {
    // An empty path marks an object that owns nothing; otherwise the moved-from object's
    // destructor could delete the live file.
    other.path_.clear();
}

WrittenLockfile::~WrittenLockfile() {
    if (!path_.empty()) ::unlink(path_.c_str());
}

}  // namespace lcu_sim
