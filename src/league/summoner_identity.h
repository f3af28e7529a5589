#pragma once
// The signed-in summoner, as read from the client's current-summoner answer.

#include <cstdint>
#include <optional>
#include <string>

#include "bridge/json.h"
#include "support/result.h"

namespace dravolin {

inline constexpr const char* kNoSummonerId = "Current summoner response did not include summonerId.";

struct SummonerIdentity {
    std::uint64_t summoner_id = 0;
    std::optional<std::string> puuid;
    std::string display_name;
    std::optional<std::string> game_name;
    std::optional<std::string> tag_line;
    std::optional<std::int64_t> profile_icon_id;
};

Json to_json(const SummonerIdentity& summoner);

// Fails with kNoSummonerId when `summonerId` (or, only when that key is absent, `summoner_id`) is
// not an integer from 0 to 2^64 - 1.
Result<SummonerIdentity> read_summoner_identity(const Json& answer);

}  // namespace dravolin
