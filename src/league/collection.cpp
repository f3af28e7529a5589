#include "league/collection.h"

#include <algorithm>
#include <chrono>

#include "league/lockfile.h"

namespace dravolin {
namespace {

using Clock = std::chrono::steady_clock;

std::string inventory_path(std::uint64_t summoner_id) {
    return "/lol-champions/v1/inventories/" + std::to_string(summoner_id);
}

// Fills in the chromas of owned skins that the skins answer left open, until `deadline`: a client
// that stalls every chroma request would otherwise hold the read for one time limit per skin.
// What was read by then is kept; the skins left over keep the chromas the skins answer gave them.
void add_requested_chromas(const LcuLockfile& lockfile, const LcuLimits& limits, Clock::time_point deadline,
                           std::uint64_t summoner_id, const Json& skins_answer, ChromaMap& chromas) {
    for (const ChromaRequest& request : chroma_requests(skins_answer)) {
        const std::string skin_key = decimal_key(request.skin_id);
        if (chromas.contains(skin_key)) continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= std::chrono::milliseconds(0)) break;
        LcuLimits within = limits;
        within.request = std::min(limits.request, left);
        auto answer = lcu_get(lockfile,
                              inventory_path(summoner_id) + "/champions/" + decimal_key(request.champion_id) +
                                  "/skins/" + skin_key + "/chromas",
                              within);
        if (!answer) continue;
        auto owned = owned_chromas_of_answer(*answer);
        if (!owned.empty()) chromas[skin_key] = std::move(owned);
    }
}

MasteryLevels read_mastery(const LcuLockfile& lockfile, const LcuLimits& limits, std::uint64_t summoner_id) {
    auto answer = lcu_get(lockfile, "/lol-champion-mastery/v1/local-player/champion-mastery", limits);
    if (!answer)
        answer = lcu_get(
            lockfile, "/lol-collections/v1/inventories/" + std::to_string(summoner_id) + "/champion-mastery", limits);
    return answer ? mastery_levels(*answer) : MasteryLevels{};
}

}  // namespace

Json to_json(const CollectionSnapshot& snapshot) {
    Json chromas = Json::object();
    for (const auto& [skin_id, ids] : snapshot.owned_chroma_ids_by_skin_id) chromas[skin_id] = ids;
    Json mastery = Json::object();
    for (const auto& [champion_id, level] : snapshot.champion_mastery_levels) mastery[champion_id] = level;

    Json record = Json::object();
    record["summoner"] = to_json(snapshot.summoner);
    record["owned_skin_ids"] = snapshot.owned_skin_ids;
    record["owned_chroma_ids_by_skin_id"] = std::move(chromas);
    record["champion_mastery_levels"] = std::move(mastery);
    return record;
}

Result<CollectionSnapshot> sync_local_collection(const EnvLookup& env, const LcuLimits& limits) {
    const Clock::time_point deadline = Clock::now() + limits.collection_read;
    auto lockfile = locate_lcu_lockfile(env);
    if (!lockfile) return fail(lockfile.error());

    // The requests of one snapshot run one after the other, so each takes the idle client the
    // one before put back, and all of them share its kept-alive connection (the status poll's
    // too): the TLS handshake is paid once, if at all, instead of once per request.
    auto summoner_answer = lcu_get(*lockfile, "/lol-summoner/v1/current-summoner", limits);
    if (!summoner_answer) return fail(summoner_answer.error());
    auto summoner = read_summoner_identity(*summoner_answer);
    if (!summoner) return fail(summoner.error());

    auto skins_answer = lcu_get(*lockfile, inventory_path(summoner->summoner_id) + "/skins-minimal", limits);
    if (!skins_answer) return fail(skins_answer.error());

    CollectionSnapshot snapshot;
    snapshot.owned_skin_ids = owned_skin_ids(*skins_answer);
    snapshot.owned_chroma_ids_by_skin_id = chroma_map_from_skins(*skins_answer);
    add_requested_chromas(*lockfile, limits, deadline, summoner->summoner_id, *skins_answer,
                          snapshot.owned_chroma_ids_by_skin_id);
    snapshot.champion_mastery_levels = read_mastery(*lockfile, limits, summoner->summoner_id);
    snapshot.summoner = std::move(*summoner);
    return snapshot;
}

}  // namespace dravolin
