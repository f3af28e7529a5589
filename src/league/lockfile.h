#pragma once
// The League client's lockfile: where it is and what it says (port, password, scheme).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "deployment.h"
#include "support/result.h"

namespace dravolin {

struct LcuLockfile {
    std::string install_dir;  // the lockfile path without its last component, as text
    std::string protocol;
    std::string password;  // only ever used for the Authorization header
    std::uint16_t port = 0;
};

inline constexpr const char* kLockfileNotFound =
    "League client lockfile was not found. Open the client, log in, then press Update collection.";

// Searches DRAVOLIN_LCU_LOCKFILE, then the install candidate folders; fails with kLockfileNotFound.
Result<LcuLockfile> locate_lcu_lockfile(const EnvLookup& env);

// One lockfile's text ("name:pid:port:password:protocol", trimmed, later fields ignored), read
// from `lockfile_path`; nullopt when it is not valid UTF-8, has fewer than five fields or no
// usable port.
std::optional<LcuLockfile> parse_lockfile(std::string_view text, const std::filesystem::path& lockfile_path);

}  // namespace dravolin
