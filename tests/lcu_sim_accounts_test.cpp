// The simulator's accounts and run-time controls, seen the way the app sees them: through
// lcu_status and the friends command against the in-process server.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "league/friends.h"
#include "league/status.h"
#include "sim_accounts.h"
#include "sim_control.h"
#include "support/lcu_sim_harness.h"

namespace dravolin {
namespace {

using testing::LcuSimHarness;

const char* const kTwoPlayers = R"({
  "account": "ada",
  "summoner": {"summonerId": 11, "puuid": "pa", "gameName": "Ada", "tagLine": "EUW"},
  "skins": [{"id": 1000}, {"id": 1001}],
  "friends": [{"puuid": "pb", "gameName": "Bo", "gameTag": "NA1"}],
  "other_accounts": {
    "bo": {"summoner": {"summonerId": 22, "puuid": "pb", "gameName": "Bo", "tagLine": "NA1"},
           "skins": [{"id": 2000}],
           "friends": [{"puuid": "pa", "gameName": "Ada", "gameTag": "EUW"}]}
  }
})";

TEST(SimAccounts, ReadsTheTopLevelPlayerFirstAndTheOthersByName) {
    auto accounts = lcu_sim::accounts_from_fixture(Json::parse(kTwoPlayers));
    ASSERT_TRUE(accounts.ok()) << accounts.error();
    ASSERT_EQ(accounts->size(), 2u);
    EXPECT_EQ((*accounts)[0].name, "ada");
    EXPECT_EQ((*accounts)[0].riot_id, "Ada#EUW");
    EXPECT_EQ((*accounts)[1].name, "bo");
    // Each account's inventory lives under its own summoner id.
    EXPECT_TRUE((*accounts)[0].routes.contains("/lol-champions/v1/inventories/11/skins-minimal"));
    EXPECT_TRUE((*accounts)[1].routes.contains("/lol-champions/v1/inventories/22/skins-minimal"));
    EXPECT_FALSE((*accounts)[1].routes.contains("/lol-champions/v1/inventories/11/skins-minimal"));

    auto single = lcu_sim::accounts_from_fixture(Json::parse(R"({"summoner": {"summonerId": 5}})"));
    ASSERT_TRUE(single.ok());
    ASSERT_EQ(single->size(), 1u);
    EXPECT_EQ((*single)[0].name, "player");
}

TEST(SimAccounts, RejectsFixturesThatNameAccountsBadly) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"account": ""})", "\"account\" must be a non-empty name"},
        {R"({"account": 3})", "\"account\" must be a non-empty name"},
        {R"({"other_accounts": []})", "\"other_accounts\" must map names to accounts"},
        {R"({"account": "a", "other_accounts": {"a": {}}})", "two accounts are named a"},
        {R"({"other_accounts": {"b": {"summoner": {"summonerId": 1}, "chromas": []}}})",
         "account b: \"chromas\" must map skin ids to answers"},
    };
    for (const auto& [fixture, message] : cases) {
        auto accounts = lcu_sim::accounts_from_fixture(Json::parse(fixture));
        ASSERT_FALSE(accounts.ok()) << fixture;
        EXPECT_EQ(accounts.error(), message) << fixture;
    }
}

// The control commands change what the next status request reports, and answer with what they did.
TEST(SimSession, SignsPlayersOutAndInWhileTheServerRuns) {
    auto accounts = lcu_sim::accounts_from_fixture(Json::parse(kTwoPlayers));
    ASSERT_TRUE(accounts.ok());
    LcuSimHarness sim({});
    lcu_sim::SimSession session(std::move(*accounts), sim.server(), "ada");
    sim.server().serve(session.initial_routes());

    auto signed_in_name = [&]() -> std::optional<std::string> {
        const LcuStatus status = lcu_status(sim.env());
        EXPECT_TRUE(status.is_running);
        if (!status.summoner) return std::nullopt;
        return status.summoner->display_name;
    };
    EXPECT_EQ(signed_in_name(), "Ada#EUW");

    const std::pair<const char*, const char*> steps[] = {
        {"status", "signed in as ada (Ada#EUW)"},
        {"  sign-out \r", "signed out"},
        {"sign-in bo", "signed in as bo (Bo#NA1)"},
        {"sign-in nobody", "no account named nobody; accounts: ada (Ada#EUW), bo (Bo#NA1)"},
        {"sign-out now", "sign-out takes no argument; commands: sign-in NAME, sign-out, status, accounts, help"},
        {"dance", "unknown command dance; commands: sign-in NAME, sign-out, status, accounts, help"},
        {"", ""},
    };
    for (const auto& [line, answer] : steps) EXPECT_EQ(session.run(line), answer) << line;
    // The refused commands left Bo signed in.
    EXPECT_EQ(signed_in_name(), "Bo#NA1");
    auto friends = league_friends(sim.env());
    ASSERT_TRUE(friends.ok()) << friends.error();
    ASSERT_EQ(friends->size(), 1u);
    EXPECT_EQ((*friends)[0].puuid, "pa");

    EXPECT_EQ(session.run("sign-out"), "signed out");
    EXPECT_EQ(signed_in_name(), std::nullopt);
    EXPECT_EQ(session.run("sign-in ada"), "signed in as ada (Ada#EUW)");
    EXPECT_EQ(signed_in_name(), "Ada#EUW");
}

TEST(SimSession, StartsSignedOutWhenAskedTo) {
    auto accounts = lcu_sim::accounts_from_fixture(Json::parse(kTwoPlayers));
    ASSERT_TRUE(accounts.ok());
    LcuSimHarness sim({});
    lcu_sim::SimSession session(std::move(*accounts), sim.server(), std::nullopt);
    sim.server().serve(session.initial_routes());
    EXPECT_EQ(session.run("status"), "signed out");
    const LcuStatus status = lcu_status(sim.env());
    EXPECT_TRUE(status.is_running);
    EXPECT_FALSE(status.summoner.has_value());
}

// The demo fixture's two players are League friends of each other, so two app instances can find
// each other through their own simulators.
TEST(SimAccounts, DemoFixturePlayersAreFriendsWithDifferentCollections) {
    std::ifstream file(DRAVOLIN_SOURCE_DIR "/tools/lcu-sim/demo-fixture.json");
    auto accounts = lcu_sim::accounts_from_fixture(Json::parse(file));
    ASSERT_TRUE(accounts.ok()) << accounts.error();
    ASSERT_EQ(accounts->size(), 2u);
    const auto& kestrel = (*accounts)[0];
    const auto& sorrel = (*accounts)[1];
    EXPECT_EQ(kestrel.name, "kestrel");
    EXPECT_EQ(sorrel.name, "sorrel");

    auto summoner_of = [](const lcu_sim::SimAccount& account) {
        return Json::parse(account.routes.at("/lol-summoner/v1/current-summoner").body);
    };
    auto skins_of = [&](const lcu_sim::SimAccount& account) {
        const std::string id = summoner_of(account)["summonerId"].dump();
        return account.routes.at("/lol-champions/v1/inventories/" + id + "/skins-minimal").body;
    };
    EXPECT_NE(skins_of(kestrel), skins_of(sorrel));

    auto friend_puuids = [](const lcu_sim::SimAccount& account) {
        std::vector<std::string> puuids;
        for (const Json& entry : Json::parse(account.routes.at("/lol-chat/v1/friends").body))
            puuids.push_back(entry["puuid"].get<std::string>());
        return puuids;
    };
    auto lists = [](const std::vector<std::string>& puuids, const Json& summoner) {
        return std::ranges::find(puuids, summoner["puuid"].get<std::string>()) != puuids.end();
    };
    EXPECT_TRUE(lists(friend_puuids(kestrel), summoner_of(sorrel)));
    EXPECT_TRUE(lists(friend_puuids(sorrel), summoner_of(kestrel)));
}

}  // namespace
}  // namespace dravolin
