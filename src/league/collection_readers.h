#pragma once
// Reading the League client's inventory and mastery answers. The client has reported the same
// facts under several keys and shapes over the years, so each value is looked up through a short
// ordered list of alternatives and entries lacking what is needed are skipped.

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/json.h"

namespace dravolin {

// Skin id in decimal -> owned chroma ids, ascending, each once.
using ChromaMap = std::map<std::string, std::vector<std::int64_t>>;
// Champion id in decimal -> mastery level.
using MasteryLevels = std::map<std::string, std::int64_t>;

// "-12", "0", "1001": the key under which an id is stored.
std::string decimal_key(std::int64_t id);

// The first boolean among ownership.owned, owned and isOwned; nothing when none is a boolean.
std::optional<bool> ownership_flag(const Json& entry);

// Owned skin ids of a skins answer (a bare list or one wrapped under "skins"), ascending, once
// each. Skins without an ownership flag count as owned.
std::vector<std::int64_t> owned_skin_ids(const Json& skins_answer);

// Owned chromas that the skins answer itself reports, from both kinds of chroma list.
ChromaMap chroma_map_from_skins(const Json& skins_answer);

struct ChromaRequest {
    std::int64_t champion_id;
    std::int64_t skin_id;
    auto operator<=>(const ChromaRequest&) const = default;
};

// Owned skins with a chromaPath, by champion then skin, each pair once: the skins whose chromas
// may need the per-skin chromas endpoint.
std::vector<ChromaRequest> chroma_requests(const Json& skins_answer);

// Owned chroma ids of a per-skin chromas answer: only entries flagged owned count.
std::vector<std::int64_t> owned_chromas_of_answer(const Json& chromas_answer);

// Mastery level per champion; of two entries for one champion the later wins.
MasteryLevels mastery_levels(const Json& mastery_answer);

}  // namespace dravolin
