#include "league/summoner_identity.h"

#include "league/as_integer.h"

namespace dravolin {
namespace {

std::optional<std::uint64_t> read_summoner_id(const Json& answer) {
    // A present `summonerId` decides, even when it is unusable.
    auto key = answer.find("summonerId");
    if (key == answer.end()) key = answer.find("summoner_id");
    if (key == answer.end()) return std::nullopt;
    if (key->is_number_unsigned()) return key->get<std::uint64_t>();
    if (key->is_number_integer() && key->get<std::int64_t>() >= 0)
        return static_cast<std::uint64_t>(key->get<std::int64_t>());
    return std::nullopt;
}

}  // namespace

Json to_json(const SummonerIdentity& summoner) {
    Json record = Json::object();
    record["summoner_id"] = summoner.summoner_id;
    record["puuid"] = or_null(summoner.puuid);
    record["display_name"] = summoner.display_name;
    record["game_name"] = or_null(summoner.game_name);
    record["tag_line"] = or_null(summoner.tag_line);
    record["profile_icon_id"] = or_null(summoner.profile_icon_id);
    return record;
}

Result<SummonerIdentity> read_summoner_identity(const Json& answer) {
    if (!answer.is_object()) return fail(kNoSummonerId);
    const auto summoner_id = read_summoner_id(answer);
    if (!summoner_id) return fail(kNoSummonerId);

    SummonerIdentity summoner;
    summoner.summoner_id = *summoner_id;
    summoner.game_name = first_string(answer, {"gameName"});
    summoner.tag_line = first_string(answer, {"tagLine", "tagline"});
    if (summoner.game_name) {
        summoner.display_name = summoner.tag_line && !summoner.tag_line->empty()
                                    ? *summoner.game_name + "#" + *summoner.tag_line
                                    : *summoner.game_name;
    } else {
        summoner.display_name = first_string(answer, {"displayName", "name"}).value_or("You");
    }
    summoner.puuid = first_string(answer, {"puuid"});
    summoner.profile_icon_id = first_integer(answer, {"profileIconId", "profile_icon_id"});
    return summoner;
}

}  // namespace dravolin
