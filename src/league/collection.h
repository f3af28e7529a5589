#pragma once
// sync_local_collection: what the signed-in player owns, read from the running League client.

#include <cstdint>
#include <vector>

#include "bridge/json.h"
#include "deployment.h"
#include "league/collection_readers.h"
#include "league/lcu_client.h"
#include "league/summoner_identity.h"
#include "support/result.h"

namespace dravolin {

struct CollectionSnapshot {
    SummonerIdentity summoner;
    std::vector<std::int64_t> owned_skin_ids;
    ChromaMap owned_chroma_ids_by_skin_id;
    MasteryLevels champion_mastery_levels;
};

Json to_json(const CollectionSnapshot& snapshot);

// Reads the summoner, the skins inventory, the chromas the inventory leaves open and the mastery
// levels, one request at a time. Fails with the first required request's message; chroma and
// mastery requests that fail only leave their part out.
Result<CollectionSnapshot> sync_local_collection(const EnvLookup& env, const LcuLimits& limits = {});

}  // namespace dravolin
