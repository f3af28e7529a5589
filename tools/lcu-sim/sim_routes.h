#pragma once
// What the simulated League client answers, path by path. A fixture describes the player (summoner,
// skins, chromas, mastery, friends) in the client's own answer shapes; it becomes a table of exact
// request paths and the answers to give.

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "bridge/json.h"
#include "support/result.h"

namespace lcu_sim {

struct SimResponse {
    SimResponse(int status_code = 200, std::string answer_body = {}, std::string type = "application/json")
        : status(status_code), body(std::move(answer_body)), content_type(std::move(type)) {}

    int status = 200;
    std::string body;
    std::string content_type = "application/json";  // empty: no Content-Type header
    // When set, the body is made afresh for every request (a token with a new expiry); a failure
    // answers 500.
    std::function<dravolin::Result<std::string>()> fresh_body;
};

using SimRoutes = std::map<std::string, SimResponse, std::less<>>;

// The League client's error answer for a status code.
SimResponse lcu_error_response(int status, const std::string& message);

// Fixture keys: "summoner" (current-summoner answer), "skins" (skins-minimal answer), "chromas"
// (object: skin id -> chromas answer), "mastery" (local-player mastery answer), "mastery_fallback"
// (collections mastery answer; defaults to "mastery"), "friends" (chat friends answer) and
// "routes" (object: exact path -> {"status", "body" (text) or "json", "content_type"}) for answers
// no endpoint above gives. The inventory paths need the summoner's numeric summonerId; the ownership
// token (/entitlements/v1/token) is issued for the summoner's puuid.
dravolin::Result<SimRoutes> routes_from_fixture(const dravolin::Json& fixture);

}  // namespace lcu_sim
