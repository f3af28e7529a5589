#pragma once
// The lockfile a running League client keeps: "name:pid:port:password:protocol". It exists exactly
// while the simulator serves, so the app sees the client start and stop.

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/result.h"

namespace lcu_sim {

std::string lockfile_text(long pid, std::uint16_t port, const std::string& password);

class WrittenLockfile {
public:
    // Writes the file (readable by its owner only, since it holds the password) in one rename, so a
    // reader never sees half of it.
    static dravolin::Result<WrittenLockfile> write(const std::filesystem::path& path, const std::string& text);

    WrittenLockfile(WrittenLockfile&& other) noexcept;
    WrittenLockfile& operator=(WrittenLockfile&&) = delete;
    WrittenLockfile(const WrittenLockfile&) = delete;
    ~WrittenLockfile();  // removes the file

private:
    explicit WrittenLockfile(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace lcu_sim
