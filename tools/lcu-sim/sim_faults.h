#pragma once
// Fault switches: make one endpoint misbehave the way a real client sometimes does (error status,
// broken or empty body, slow or no answer).

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sim_routes.h"
#include "support/result.h"

namespace lcu_sim {

struct SimFault {
    std::optional<int> status;  // answer with this status (an error body for 4xx/5xx)
    bool invalid_json = false;  // a body that is cut off in the middle of a document
    bool empty_body = false;
    std::chrono::milliseconds delay{0};
    bool hang = false;     // accept the request and never answer (until the simulator stops)
    bool endless = false;  // a 200 answer whose chunked body never ends (until the simulator stops)
};

// Endpoint names: summoner, skins, chromas, mastery, mastery-fallback, friends, token; or an exact path.
using SimFaults = std::map<std::string, SimFault, std::less<>>;

// "summoner", "skins", ... for a request path; empty for paths of no named endpoint.
std::string endpoint_name(std::string_view path);

// Parses one switch "ENDPOINT=KIND[+KIND...]" where KIND is a status code (404, 500, ...),
// "invalid-json", "empty", "delay:MS", "hang" or "endless", and adds it to `faults`.
dravolin::Result<void> add_fault(SimFaults& faults, std::string_view text);

// The fault that applies to a path: the one named by the exact path first, else by its endpoint.
const SimFault* fault_for(const SimFaults& faults, std::string_view path);

// The answer once a fault has been applied to what the route would have given.
SimResponse apply_fault(const SimFault& fault, SimResponse response);

}  // namespace lcu_sim
