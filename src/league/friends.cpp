#include "league/friends.h"

#include <algorithm>

#include <glib.h>

#include "league/as_integer.h"
#include "league/lockfile.h"

namespace dravolin {
namespace {

bool same_puuid(const std::string& a, const std::string& b) {
    return a.size() == b.size() && g_ascii_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Json to_json(const LeagueFriend& leagueFriend) {
    Json record = Json::object();
    record["puuid"] = leagueFriend.puuid;
    record["display_name"] = leagueFriend.display_name;
    record["game_name"] = or_null(leagueFriend.game_name);
    record["tag_line"] = or_null(leagueFriend.tag_line);
    record["profile_icon_id"] = or_null(leagueFriend.profile_icon_id);
    record["availability"] = or_null(leagueFriend.availability);
    return record;
}

std::optional<LeagueFriend> read_league_friend(const Json& element) {
    auto puuid = first_string(element, {"puuid"});
    if (!puuid) puuid = first_string(element, {"id"});
    if (!puuid) return std::nullopt;

    LeagueFriend leagueFriend;
    leagueFriend.puuid = std::move(*puuid);
    leagueFriend.game_name = first_string(element, {"gameName"});
    leagueFriend.tag_line = first_string(element, {"gameTag", "tagLine", "tagline"});
    if (leagueFriend.game_name) {
        leagueFriend.display_name = leagueFriend.tag_line && !leagueFriend.tag_line->empty()
                                        ? *leagueFriend.game_name + "#" + *leagueFriend.tag_line
                                        : *leagueFriend.game_name;
    } else {
        leagueFriend.display_name = first_string(element, {"name", "displayName"}).value_or("League friend");
    }
    leagueFriend.profile_icon_id = first_integer(element, {"icon", "profileIcon", "profileIconId"});
    leagueFriend.availability = first_string(element, {"availability"});
    return leagueFriend;
}

std::vector<LeagueFriend> order_league_friends(std::vector<LeagueFriend> friends) {
    // std::string compares as unsigned bytes, which for UTF-8 is code-point order.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const LeagueFriend& a, const LeagueFriend& b) { return a.display_name < b.display_name; });
    std::vector<LeagueFriend> kept;
    for (LeagueFriend& leagueFriend : friends) {
        if (!kept.empty() && same_puuid(kept.back().puuid, leagueFriend.puuid)) continue;
        kept.push_back(std::move(leagueFriend));
    }
    return kept;
}

Result<std::vector<LeagueFriend>> league_friends(const EnvLookup& env, const LcuLimits& limits) {
    auto lockfile = locate_lcu_lockfile(env);
    if (!lockfile) return fail(lockfile.error());
    auto answer = lcu_get(*lockfile, "/lol-chat/v1/friends", limits);
    if (!answer) return fail(answer.error());
    if (!answer->is_array()) return fail(kNoFriendList);

    std::vector<LeagueFriend> friends;
    for (const Json& element : *answer)
        if (auto leagueFriend = read_league_friend(element)) friends.push_back(std::move(*leagueFriend));
    return order_league_friends(std::move(friends));
}

}  // namespace dravolin
