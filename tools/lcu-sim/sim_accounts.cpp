#include "sim_accounts.h"

namespace lcu_sim {
namespace {

using dravolin::Json;

constexpr const char* kDefaultName = "player";

std::string riot_id_of(const Json& account) {
    const auto summoner = account.find("summoner");
    if (summoner == account.end() || !summoner->is_object()) return "(no summoner)";
    const std::string game_name = summoner->value("gameName", std::string());
    const std::string tag_line = summoner->value("tagLine", std::string());
    if (game_name.empty()) return summoner->value("displayName", std::string("(unnamed)"));
    return tag_line.empty() ? game_name : game_name + "#" + tag_line;
}

dravolin::Result<SimAccount> account_from(const std::string& name, const Json& fixture) {
    auto routes = routes_from_fixture(fixture);
    if (!routes) return dravolin::fail("account " + name + ": " + routes.error());
    return SimAccount{name, riot_id_of(fixture), std::move(*routes)};
}

}  // namespace

dravolin::Result<std::vector<SimAccount>> accounts_from_fixture(const Json& fixture) {
    if (!fixture.is_object()) return dravolin::fail("the fixture must be a JSON object");
    std::string first_name = kDefaultName;
    if (const auto named = fixture.find("account"); named != fixture.end()) {
        if (!named->is_string() || named->get<std::string>().empty())
            return dravolin::fail("\"account\" must be a non-empty name");
        first_name = named->get<std::string>();
    }

    std::vector<SimAccount> accounts;
    auto first = account_from(first_name, fixture);
    if (!first) return dravolin::fail(first.error());
    accounts.push_back(std::move(*first));

    const auto others = fixture.find("other_accounts");
    if (others == fixture.end()) return accounts;
    if (!others->is_object()) return dravolin::fail("\"other_accounts\" must map names to accounts");
    for (const auto& [name, account] : others->items()) {
        if (name.empty()) return dravolin::fail("an account in \"other_accounts\" has an empty name");
        if (find_account(accounts, name)) return dravolin::fail("two accounts are named " + name);
        auto added = account_from(name, account);
        if (!added) return dravolin::fail(added.error());
        accounts.push_back(std::move(*added));
    }
    return accounts;
}

const SimAccount* find_account(const std::vector<SimAccount>& accounts, std::string_view name) {
    for (const SimAccount& account : accounts)
        if (account.name == name) return &account;
    return nullptr;
}

SimRoutes signed_out_routes() {
    return {{"/lol-summoner/v1/current-summoner", lcu_error_response(404, "You are not logged in.")},
            {"/entitlements/v1/token", lcu_error_response(404, "You are not logged in.")}};
}

}  // namespace lcu_sim
