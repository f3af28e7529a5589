#pragma once
// The simulator's run-time controls: one command per line on its standard input, each answered
// with one line on its standard output once the change is in effect, so that a test can wait for
// the answer and then expect the app to see the new state at its next status request.
//
//   sign-in NAME   serve the fixture account NAME (the client now reports that player)
//   sign-out       keep running with nobody logged in (current-summoner answers 404)
//   status         tell who is signed in
//   accounts       list the fixture's accounts
//   help           list the commands

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim_accounts.h"
#include "sim_server.h"

namespace lcu_sim {

class SimSession {
public:
    // `signed_in`: the account served at start, or none for a client that nobody has logged in to.
    SimSession(std::vector<SimAccount> accounts, SimServer& server, std::optional<std::string> signed_in);
    SimSession(const SimSession&) = delete;  // holds a pointer into its own account list
    SimSession& operator=(const SimSession&) = delete;

    // The routes the server should start with.
    SimRoutes initial_routes() const;

    // Runs one command line and returns the answer to print; empty for a blank line.
    std::string run(std::string_view line);

private:
    std::string describe_current() const;

    std::vector<SimAccount> accounts_;
    SimServer& server_;
    const SimAccount* current_ = nullptr;
};

}  // namespace lcu_sim
