// Answers of the League client: the body as it arrives, parsed as the request routine parses it,
// then read by every reader of summoner, skins, chromas, mastery and friends.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bridge/dispatch.h"
#include "league/collection_readers.h"
#include "league/friends.h"
#include "league/lcu_client.h"
#include "league/summoner_identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    auto answer = dravolin::parse_lcu_answer(body, "/p");
    if (!answer) {
        (void)dravolin::reply_wire_text(dravolin::Reply{false, answer.error()});
        return 0;
    }
    const dravolin::Json& json = *answer;
    if (auto summoner = dravolin::read_summoner_identity(json)) (void)dravolin::to_json(*summoner).dump();
    (void)dravolin::owned_skin_ids(json);
    (void)dravolin::chroma_map_from_skins(json);
    (void)dravolin::chroma_requests(json);
    (void)dravolin::owned_chromas_of_answer(json);
    (void)dravolin::mastery_levels(json);
    if (json.is_array()) {
        std::vector<dravolin::LeagueFriend> friends;
        for (const dravolin::Json& element : json)
            if (auto found = dravolin::read_league_friend(element)) friends.push_back(std::move(*found));
        for (const auto& leagueFriend : dravolin::order_league_friends(std::move(friends)))
            (void)dravolin::to_json(leagueFriend).dump(-1, ' ', false, dravolin::Json::error_handler_t::replace);
    }
    return 0;
}
