/*
 * Reads fault switches into a map keyed by endpoint name or exact path, then finds and applies the
 * fault for a request. add_fault checks the target and passes each kind to apply_kind, which sets
 * one field of the SimFault. At request time fault_for looks up the path, and apply_fault rewrites
 * the status and body. The delay, hang and endless fields are only stored here, since acting on
 * them needs the open connection.
 */
#include "sim_faults.h"

#include <charconv>
#include <regex>

namespace lcu_sim {
namespace {

// The last return also catches any name not tested above. endpoint_name passes only entries of
// kEndpointNames, so a name added to that list needs its own pattern and test here, or it would
// match the friends path.
const std::regex& endpoint_pattern(std::string_view name) {
    static const std::regex summoner("^/lol-summoner/v1/current-summoner$");
    static const std::regex skins("^/lol-champions/v1/inventories/[^/]+/skins-minimal$");
    static const std::regex chromas("^/lol-champions/v1/inventories/[^/]+/champions/[^/]+/skins/[^/]+/chromas$");
    static const std::regex mastery("^/lol-champion-mastery/v1/local-player/champion-mastery$");
    static const std::regex fallback("^/lol-collections/v1/inventories/[^/]+/champion-mastery$");
    static const std::regex friends("^/lol-chat/v1/friends$");
    static const std::regex token("^/entitlements/v1/token$");
    if (name == "summoner") return summoner;
    if (name == "skins") return skins;
    if (name == "chromas") return chromas;
    if (name == "mastery") return mastery;
    if (name == "mastery-fallback") return fallback;
    if (name == "token") return token;
    return friends;
}

constexpr std::string_view kEndpointNames[] = {"summoner",         "skins",   "chromas", "mastery",
                                               "mastery-fallback", "friends", "token"};

bool is_endpoint_name(std::string_view name) {
    for (std::string_view known : kEndpointNames)
        if (known == name) return true;
    return false;
}

std::optional<long> parse_number(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "500x" stops early and is refused, as are empty text and a
    // value too large for long.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

dravolin::Result<void> apply_kind(SimFault& fault, std::string_view kind) {
    if (kind == "invalid-json")
        fault.invalid_json = true;
    else if (kind == "empty")
        fault.empty_body = true;
    else if (kind == "hang")
        fault.hang = true;
    else if (kind == "endless")
        fault.endless = true;
    else if (kind.starts_with("delay:")) {
        // Six is the length of "delay:", so "delay:1500" leaves "1500". Zero is accepted and means
        // no wait.
        const auto ms = parse_number(kind.substr(6));
        if (!ms || *ms < 0) return dravolin::fail("delay needs milliseconds, as in delay:1500");
        fault.delay = std::chrono::milliseconds(*ms);
    } else if (const auto status = parse_number(kind); status && *status >= 100 && *status <= 999) {
        fault.status = static_cast<int>(*status);
    } else {
        return dravolin::fail("unknown fault \"" + std::string(kind) +
                              "\" (a status code, invalid-json, empty, delay:MS, hang or endless)");
    }
    return {};
}

}  // namespace

std::string endpoint_name(std::string_view path) {
    // regex_match needs a std::string or iterators, not a string_view, hence the copy.
    const std::string text(path);
    for (std::string_view name : kEndpointNames)
        if (std::regex_match(text, endpoint_pattern(name))) return std::string(name);
    return {};
}

dravolin::Result<void> add_fault(SimFaults& faults, std::string_view text) {
    const auto equals = text.find('=');
    // Refuses a missing '=', an empty target such as "=500" and an empty kind such as "skins=".
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == text.size())
        return dravolin::fail("a fault reads ENDPOINT=KIND, as in skins=500");
    const std::string target(text.substr(0, equals));
    if (!target.starts_with("/") && !is_endpoint_name(target))
        return dravolin::fail("unknown endpoint \"" + target +
                              "\" (summoner, skins, chromas, mastery, mastery-fallback, friends or a /path)");
    // An existing entry is reused, so "skins=500" followed by "skins=delay:200" gives one fault
    // with both.
    SimFault& fault = faults[target];
    std::string_view kinds = text.substr(equals + 1);
    // For "500+delay:200" the first pass applies "500" and keeps "delay:200"; the second finds no
    // '+', takes the rest and ends the loop.
    while (!kinds.empty()) {
        const auto plus = kinds.find('+');
        if (auto applied = apply_kind(fault, kinds.substr(0, plus)); !applied) return applied;
        kinds = plus == std::string_view::npos ? std::string_view() : kinds.substr(plus + 1);
    }
    return {};
}

const SimFault* fault_for(const SimFaults& faults, std::string_view path) {
    // An exact path wins outright: its fault is not merged with one for the endpoint's name. The
    // returned pointer refers to the map's own entry.
    if (const auto exact = faults.find(path); exact != faults.end()) return &exact->second;
    const std::string name = endpoint_name(path);
    if (name.empty()) return nullptr;
    const auto named = faults.find(name);
    return named == faults.end() ? nullptr : &named->second;
}

SimResponse apply_fault(const SimFault& fault, SimResponse response) {
    // Later steps override earlier ones. A status from 400 up replaces the whole answer, a lower
    // one keeps the route's body, and "500+empty" ends as status 500 with no body.
    if (fault.status) {
        if (*fault.status >= 400)
            response = lcu_error_response(*fault.status, "Simulated failure");
        else
            response.status = *fault.status;
    }
    if (fault.invalid_json) {
        response.body = R"({"errorCode": "TRUNCATED", "items": [1, 2)";
        response.content_type = "application/json";
    }
    if (fault.empty_body) response.body.clear();
    return response;
}

}  // namespace lcu_sim
