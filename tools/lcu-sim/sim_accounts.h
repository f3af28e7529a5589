#pragma once
// The players a simulator can sign in. A fixture's top-level keys describe the player signed in at
// start; its "other_accounts" object adds more, by name, so that a running simulator can switch
// between them the way a real client changes hands when someone else logs in.

#include <string>
#include <string_view>
#include <vector>

#include "bridge/json.h"
#include "sim_routes.h"
#include "support/result.h"

namespace lcu_sim {

struct SimAccount {
    std::string name;     // what --account and the sign-in command take
    std::string riot_id;  // "gameName#tagLine" as the fixture's summoner gives it, for messages
    SimRoutes routes;
};

// The fixture's accounts, the top-level one first. Its name is the fixture's "account" text, or
// "player" when the fixture names none. Names must be unique and non-empty.
dravolin::Result<std::vector<SimAccount>> accounts_from_fixture(const dravolin::Json& fixture);

// The account of that name, or nullptr.
const SimAccount* find_account(const std::vector<SimAccount>& accounts, std::string_view name);

// What the client answers while it runs with nobody logged in: every player endpoint refuses, as
// the real one does between a logout and the next login.
SimRoutes signed_out_routes();

}  // namespace lcu_sim
