#pragma once
// The League client's lockfile: where it is and what it says (port, password, scheme).

#include <cstdint>
#include <string>

#include "deployment.h"
#include "result.h"

namespace dravolin {

struct LcuLockfile {
    std::string install_dir;  // the lockfile path without its last component, as text
    std::string protocol;
    std::string password;     // only ever used for the Authorization header
    std::uint16_t port = 0;
};

inline constexpr const char* kLockfileNotFound =
    "League client lockfile was not found. Open the client, log in, then press Update collection.";

// Searches DRAVOLIN_LCU_LOCKFILE, then the install candidate folders; fails with kLockfileNotFound.
Result<LcuLockfile> locate_lcu_lockfile(const EnvLookup& env);

}  // namespace dravolin
