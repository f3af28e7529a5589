#pragma once
// lcu_status: is the League client running, where, and who is signed in.

#include <cstdint>
#include <optional>
#include <string>

#include "bridge/json.h"
#include "deployment.h"
#include "league/lcu_client.h"
#include "league/summoner_identity.h"

namespace dravolin {

inline constexpr const char* kLockfileFound = "League client lockfile found.";

struct LcuStatus {
    bool is_running = false;
    std::optional<std::uint16_t> port;
    std::optional<std::string> install_dir;
    std::optional<SummonerIdentity> summoner;
    std::string message;
    // The current-summoner request failed without a definite answer (time-out, dropped connection,
    // TLS failure, a 5xx status, an answer cut off, not JSON or too large): `summoner` is null
    // because nobody could tell, not because nobody is signed in.
    bool summoner_unknown = false;
};

// Whether a failed current-summoner request leaves open who is signed in.
bool leaves_summoner_unknown(const LcuReply& reply);

Json to_json(const LcuStatus& status);

// Never fails: a missing client, an unreachable one or one without a signed-in summoner are all
// states the status reports. Each call that finds the lockfile remembers the client's folder as
// the League install folder.
LcuStatus lcu_status(const EnvLookup& env, const LcuLimits& limits = {});

}  // namespace dravolin
