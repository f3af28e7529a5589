/*
 * Translates a fixture into the table of paths the server looks requests up in.
 * routes_from_fixture adds the fixed paths first, then those that contain the summoner's id, and
 * last the fixture's own "routes", so that these can replace what was built before. Absent keys
 * simply produce no route, while a wrongly shaped "chromas", "routes" or route entry fails the
 * whole conversion. Most bodies are dumped to text at once; the ownership token is made per
 * request through fresh_body.
 */
#include "sim_routes.h"

#include <optional>

#include "sim_entitlements.h"

namespace lcu_sim {
namespace {

using dravolin::Json;

SimResponse json_response(const Json& value) { return SimResponse{200, value.dump(), "application/json"}; }

// Gives the id as path text, so the number 42 becomes "42". An id written as a JSON string counts
// as missing.
std::optional<std::string> summoner_id_text(const Json& fixture) {
    const auto summoner = fixture.find("summoner");
    if (summoner == fixture.end() || !summoner->is_object()) return std::nullopt;
    const auto id = summoner->find("summonerId");
    if (id == summoner->end() || !id->is_number_integer()) return std::nullopt;
    return id->dump();
}

// The chromas endpoint is addressed by champion as well as skin: take the champion from the skin's
// own entry, else from the skin id itself (champion key x 1000 + skin number).
std::string champion_of_skin(const Json& fixture, const std::string& skin_id) {
    const auto skins = fixture.find("skins");
    if (skins != fixture.end() && skins->is_array()) {
        for (const Json& skin : *skins) {
            // The ids are compared as dumped text: the number 1001 dumps to 1001 and matches,
            // whereas a string id would keep its quotes and not match. Each key is checked with
            // contains before it is read.
            if (skin.is_object() && skin.contains("id") && skin["id"].dump() == skin_id &&
                skin.contains("championId") && skin["championId"].is_number_integer())
                return skin["championId"].dump();
        }
    }
    try {
        // Integer division drops the skin number: 103015 gives 103. An id that does not start with
        // a number, or is too large, makes stoll throw and ends as "0".
        return std::to_string(std::stoll(skin_id) / 1000);
    } catch (const std::exception&) {
        return "0";
    }
}

std::optional<std::string> puuid_of(const Json& fixture) {
    const auto summoner = fixture.find("summoner");
    if (summoner == fixture.end() || !summoner->is_object()) return std::nullopt;
    const auto puuid = summoner->find("puuid");
    if (puuid == summoner->end() || !puuid->is_string() || puuid->get<std::string>().empty()) return std::nullopt;
    return puuid->get<std::string>();
}

dravolin::Result<SimResponse> custom_route(const std::string& path, const Json& canned) {
    if (!canned.is_object()) return dravolin::fail("route " + path + " must be an object");
    SimResponse response;
    response.status = canned.value("status", 200);
    // "json" takes precedence over "body" when an entry has both; with neither, the body is empty.
    if (canned.contains("json"))
        response.body = canned["json"].dump();
    else
        response.body = canned.value("body", std::string());
    response.content_type = canned.value("content_type", std::string("application/json"));
    return response;
}

}  // namespace

SimResponse lcu_error_response(int status, const std::string& message) {
    Json body = {{"errorCode", "RPC_ERROR"},
                 {"httpStatus", status},
                 {"implementationDetails", Json::object()},
                 {"message", message}};
    return SimResponse{status, body.dump(), "application/json"};
}

dravolin::Result<SimRoutes> routes_from_fixture(const Json& fixture) {
    if (!fixture.is_object()) return dravolin::fail("the fixture must be a JSON object");
    SimRoutes routes;
    if (fixture.contains("summoner")) routes["/lol-summoner/v1/current-summoner"] = json_response(fixture["summoner"]);
    if (fixture.contains("mastery"))
        routes["/lol-champion-mastery/v1/local-player/champion-mastery"] = json_response(fixture["mastery"]);
    if (fixture.contains("friends")) routes["/lol-chat/v1/friends"] = json_response(fixture["friends"]);
    // Without a non-empty puuid there is no token route at all.
    if (const auto puuid = puuid_of(fixture)) {
        SimResponse token{200, {}, "application/json"};
        // The lambda holds its own copy of the puuid, so the route stays usable after the fixture
        // is gone. The clock is read on each call, which gives every token its own issue time.
        token.fresh_body = [puuid = *puuid] { return entitlements_body(puuid, std::chrono::system_clock::now()); };
        routes["/entitlements/v1/token"] = std::move(token);
    }

    // Every path in this block contains the summoner id, so without one the skins, chromas and
    // collections routes are all left out.
    if (const auto summoner_id = summoner_id_text(fixture)) {
        const std::string inventory = "/lol-champions/v1/inventories/" + *summoner_id;
        if (fixture.contains("skins")) routes[inventory + "/skins-minimal"] = json_response(fixture["skins"]);
        if (fixture.contains("chromas")) {
            if (!fixture["chromas"].is_object()) return dravolin::fail("\"chromas\" must map skin ids to answers");
            // With summoner id 42, skin id "1001" and no entry under "skins", the path is
            // /lol-champions/v1/inventories/42/champions/1/skins/1001/chromas.
            for (const auto& [skin_id, answer] : fixture["chromas"].items()) {
                routes[inventory + "/champions/" + champion_of_skin(fixture, skin_id) + "/skins/" + skin_id +
                       "/chromas"] = json_response(answer);
            }
        }
        const Json* fallback = fixture.contains("mastery_fallback") ? &fixture["mastery_fallback"]
                               : fixture.contains("mastery")        ? &fixture["mastery"]
                                                                    : nullptr;
        if (fallback)
            routes["/lol-collections/v1/inventories/" + *summoner_id + "/champion-mastery"] = json_response(*fallback);
    }

    if (fixture.contains("routes")) {
        if (!fixture["routes"].is_object()) return dravolin::fail("\"routes\" must map paths to answers");
        // Assigning replaces a whole entry, including fresh_body. A custom /entitlements/v1/token
        // therefore gives its fixed body instead of a signed token.
        for (const auto& [path, canned] : fixture["routes"].items()) {
            auto response = custom_route(path, canned);
            if (!response) return dravolin::fail(response.error());
            routes[path] = std::move(*response);
        }
    }
    return routes;
}

}  // namespace lcu_sim
