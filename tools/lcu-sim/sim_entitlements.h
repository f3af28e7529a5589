#pragma once
// The ownership token a signed-in League client hands out on /entitlements/v1/token. The real
// client's `accessToken` is a JWT signed (RS256) by Riot's account service whose subject is the
// player's puuid; the simulator signs the same kind of token with its own test key
// (test-signing-key.pem beside this file), under its own issuer, so that the whole claim flow runs
// offline. Only the cloud functions running on the local emulators trust that key.

#include <chrono>
#include <string>

#include "bridge/json.h"
#include "support/result.h"

namespace lcu_sim {

inline constexpr const char* kSimTokenIssuer = "https://lcu-sim.invalid";
inline constexpr const char* kSimTokenKeyId = "lcu-sim-test-1";
// Like the real token, valid for about an hour.
inline constexpr std::chrono::seconds kSimTokenLifetime{3600};

// `claims` signed with the simulator's test key as a compact JWT (header alg RS256, kid above).
dravolin::Result<std::string> sign_sim_token(const dravolin::Json& claims);

// The whole answer body for `puuid` ({accessToken, token, subject, issuer, entitlements}), issued
// at `now` and expiring an hour later: every request gets a fresh token.
dravolin::Result<std::string> entitlements_body(const std::string& puuid, std::chrono::system_clock::time_point now);

}  // namespace lcu_sim
