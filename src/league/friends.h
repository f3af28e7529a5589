#pragma once
// league_friends: the signed-in player's friends from the League client's chat service.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/json.h"
#include "deployment.h"
#include "league/lcu_client.h"
#include "support/result.h"

namespace dravolin {

inline constexpr const char* kNoFriendList = "League friends response did not include a friend list.";

struct LeagueFriend {
    std::string puuid;
    std::string display_name;
    std::optional<std::string> game_name;
    std::optional<std::string> tag_line;
    std::optional<std::int64_t> profile_icon_id;
    std::optional<std::string> availability;
};

Json to_json(const LeagueFriend& leagueFriend);

// One element of the friends answer; nothing when it has no string puuid or id.
std::optional<LeagueFriend> read_league_friend(const Json& element);

// Sorted by display name (UTF-8 bytes, stable), with neighbours of the same puuid (ignoring ASCII
// case) listed once.
std::vector<LeagueFriend> order_league_friends(std::vector<LeagueFriend> friends);

Result<std::vector<LeagueFriend>> league_friends(const EnvLookup& env, const LcuLimits& limits = {});

}  // namespace dravolin
