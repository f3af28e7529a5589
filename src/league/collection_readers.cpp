#include "league/collection_readers.h"

#include <algorithm>

#include "league/as_integer.h"

namespace dravolin {
namespace {

const std::initializer_list<const char*> kSkinIdKeys = {"id", "skinId", "itemId"};
const std::initializer_list<const char*> kChromaIdKeys = {"id", "chromaId", "itemId"};
const std::initializer_list<const char*> kSkinChampionKeys = {"championId", "champion_id", "championID"};

const Json kNoEntries = Json::array();

const Json& skin_list(const Json& answer) {
    if (answer.is_array()) return answer;
    if (const Json* wrapped = first_array(answer, {"skins"})) return *wrapped;
    return kNoEntries;
}

void sort_unique(std::vector<std::int64_t>& ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

bool owned_skin(const Json& entry) { return ownership_flag(entry).value_or(true); }

// First kind (ownedChromas): every element is owned, whatever flags it carries.
void add_listed_owned_chromas(const Json& entry, std::vector<std::int64_t>& chromas) {
    const Json* list = first_array(entry, {"ownedChromas", "owned_chromas"});
    if (!list) return;
    for (const Json& element : *list) {
        const auto id = element.is_object() ? first_integer(element, kChromaIdKeys) : as_integer(element);
        if (id) chromas.push_back(*id);
    }
}

// Second kind (chromas): a bare id is owned, an object only when flagged owned.
void add_flagged_chromas(const Json& entry, std::vector<std::int64_t>& chromas) {
    const Json* list = first_array(entry, {"chromas", "skinChromas"});
    if (!list) return;
    for (const Json& element : *list) {
        std::optional<std::int64_t> id;
        if (element.is_object()) {
            if (ownership_flag(element) == true) id = first_integer(element, kChromaIdKeys);
        } else {
            id = as_integer(element);
        }
        if (id) chromas.push_back(*id);
    }
}

}  // namespace

std::string decimal_key(std::int64_t id) { return std::to_string(id); }

std::optional<bool> ownership_flag(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    if (const auto ownership = entry.find("ownership"); ownership != entry.end() && ownership->is_object()) {
        if (const auto owned = ownership->find("owned"); owned != ownership->end() && owned->is_boolean())
            return owned->get<bool>();
    }
    for (const char* key : {"owned", "isOwned"}) {
        if (const auto flag = entry.find(key); flag != entry.end() && flag->is_boolean()) return flag->get<bool>();
    }
    return std::nullopt;
}

std::vector<std::int64_t> owned_skin_ids(const Json& skins_answer) {
    std::vector<std::int64_t> ids;
    for (const Json& entry : skin_list(skins_answer)) {
        if (!owned_skin(entry)) continue;
        if (const auto id = first_integer(entry, kSkinIdKeys)) ids.push_back(*id);
    }
    sort_unique(ids);
    return ids;
}

ChromaMap chroma_map_from_skins(const Json& skins_answer) {
    ChromaMap map;
    for (const Json& entry : skin_list(skins_answer)) {
        if (!owned_skin(entry)) continue;
        const auto skin_id = first_integer(entry, kSkinIdKeys);
        if (!skin_id) continue;
        std::vector<std::int64_t> chromas;
        add_listed_owned_chromas(entry, chromas);
        add_flagged_chromas(entry, chromas);
        sort_unique(chromas);
        // A skin listed twice keeps what its last listing with owned chromas says.
        if (!chromas.empty()) map[decimal_key(*skin_id)] = std::move(chromas);
    }
    return map;
}

std::vector<ChromaRequest> chroma_requests(const Json& skins_answer) {
    std::vector<ChromaRequest> requests;
    for (const Json& entry : skin_list(skins_answer)) {
        if (!owned_skin(entry)) continue;
        if (const auto path = entry.find("chromaPath"); path == entry.end() || !path->is_string()) continue;
        const auto champion_id = first_integer(entry, kSkinChampionKeys);
        const auto skin_id = first_integer(entry, kSkinIdKeys);
        if (champion_id && skin_id) requests.push_back({*champion_id, *skin_id});
    }
    std::sort(requests.begin(), requests.end());
    requests.erase(std::unique(requests.begin(), requests.end()), requests.end());
    return requests;
}

std::vector<std::int64_t> owned_chromas_of_answer(const Json& chromas_answer) {
    const Json* entries =
        chromas_answer.is_array() ? &chromas_answer : first_array(chromas_answer, {"chromas", "skinChromas", "items"});
    std::vector<std::int64_t> ids;
    if (!entries) return ids;
    for (const Json& entry : *entries) {
        if (ownership_flag(entry) != true) continue;
        if (const auto id = first_integer(entry, kChromaIdKeys)) ids.push_back(*id);
    }
    sort_unique(ids);
    return ids;
}

MasteryLevels mastery_levels(const Json& mastery_answer) {
    const Json* entries = mastery_answer.is_array()
                              ? &mastery_answer
                              : first_array(mastery_answer, {"championMasteries", "champion_masteries", "masteries"});
    MasteryLevels levels;
    if (!entries) return levels;
    for (const Json& entry : *entries) {
        const auto champion_id = first_integer(entry, {"championId", "champion_id", "championID", "championKey"});
        const auto level = first_integer(entry, {"championLevel", "champion_level", "championMasteryLevel", "level"});
        if (champion_id && level) levels[decimal_key(*champion_id)] = *level;
    }
    return levels;
}

}  // namespace dravolin
