#pragma once
// The simulated League client API: HTTPS on 127.0.0.1 with a certificate made at start, HTTP Basic
// authorization "riot:<password>" required on every request, answers from a route table with fault
// switches applied.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim_faults.h"
#include "sim_routes.h"
#include "support/result.h"

namespace lcu_sim {

struct SimConfig {
    std::string password;
    SimRoutes routes;
    SimFaults faults;
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;  // as received, names as sent
    int client_port = -1;                                      // tells connections apart
};

class SimServer {
public:
    explicit SimServer(SimConfig config);
    ~SimServer();  // stops the server, releasing any hanging answers first
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    // Binds 127.0.0.1 (port 0: any free port) and serves on a background thread.
    dravolin::Result<std::uint16_t> start(std::uint16_t port = 0);
    void stop();
    std::uint16_t port() const;

    // Replaces the answers from the next request on, while the server runs: how a sign-out or a
    // different player's login shows to the app. Requests already being answered finish as before.
    void serve(SimRoutes routes);

    // Every request seen so far, authorized or not, in arrival order.
    std::vector<RecordedRequest> requests() const;
    // Number of client connections that have sent a request so far.
    std::size_t connections() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lcu_sim
