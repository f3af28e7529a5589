#include <gtest/gtest.h>

#include <fstream>

#include "league/as_integer.h"
#include "league/status.h"
#include "league/summoner_identity.h"
#include "settings.h"
#include "support/closing_tls_server.h"
#include "support/env_map.h"
#include "support/lcu_sim_harness.h"

namespace dravolin {
namespace {

using testing::LcuSimHarness;

TEST(AsInteger, AcceptsOnlyIntegersWithinTheSigned64BitRange) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"5", 5},
        {"-3", -3},
        {"0", 0},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1001.0", std::nullopt},
        {"1e3", std::nullopt},
        {"\"7\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(as_integer(Json::parse(text)), expected) << text;
    // Values built in code rather than parsed follow the same rule.
    EXPECT_EQ(as_integer(Json(std::uint64_t{42})), 42);
    EXPECT_EQ(as_integer(Json(42.0)), std::nullopt);
}

struct IdentityCase {
    const char* name;
    const char* answer;
    const char* record;  // nullptr: the summonerId failure
};

TEST(ReadSummonerIdentity, FollowsTheKeyAndNameRules) {
    const IdentityCase cases[] = {
        {"Riot ID", R"({"summonerId": 12, "puuid": "P-1", "gameName": "Ada", "tagLine": "EUW", "profileIconId": 29})",
         R"({"summoner_id":12,"puuid":"P-1","display_name":"Ada#EUW","game_name":"Ada","tag_line":"EUW","profile_icon_id":29})"},
        {"empty tag line", R"({"summonerId": 12, "gameName": "Ada", "tagLine": "", "displayName": "Old"})",
         R"({"summoner_id":12,"puuid":null,"display_name":"Ada","game_name":"Ada","tag_line":"","profile_icon_id":null})"},
        {"empty game name", R"({"summonerId": 12, "gameName": "", "tagLine": "EUW"})",
         R"({"summoner_id":12,"puuid":null,"display_name":"#EUW","game_name":"","tag_line":"EUW","profile_icon_id":null})"},
        {"display name only", R"({"summonerId": 12, "displayName": "Old Name", "name": "Older"})",
         R"({"summoner_id":12,"puuid":null,"display_name":"Old Name","game_name":null,"tag_line":null,"profile_icon_id":null})"},
        {"name only", R"({"summonerId": 12, "displayName": 5, "name": "Older"})",
         R"({"summoner_id":12,"puuid":null,"display_name":"Older","game_name":null,"tag_line":null,"profile_icon_id":null})"},
        {"no name at all", R"({"summonerId": 12, "gameName": null})",
         R"({"summoner_id":12,"puuid":null,"display_name":"You","game_name":null,"tag_line":null,"profile_icon_id":null})"},
        {"tagline when tagLine is no string", R"({"summonerId": 1, "gameName": "A", "tagLine": 7, "tagline": "x1"})",
         R"({"summoner_id":1,"puuid":null,"display_name":"A#x1","game_name":"A","tag_line":"x1","profile_icon_id":null})"},
        {"icon with a fraction falls back", R"({"summonerId": 1, "profileIconId": 29.0, "profile_icon_id": -4})",
         R"({"summoner_id":1,"puuid":null,"display_name":"You","game_name":null,"tag_line":null,"profile_icon_id":-4})"},
        {"icon with a fraction and no fallback", R"({"summonerId": 1, "profileIconId": 29.0})",
         R"({"summoner_id":1,"puuid":null,"display_name":"You","game_name":null,"tag_line":null,"profile_icon_id":null})"},
        {"puuid that is no string", R"({"summonerId": 1, "puuid": 5})",
         R"({"summoner_id":1,"puuid":null,"display_name":"You","game_name":null,"tag_line":null,"profile_icon_id":null})"},
        {"snake-case id", R"({"summoner_id": 0})",
         R"({"summoner_id":0,"puuid":null,"display_name":"You","game_name":null,"tag_line":null,"profile_icon_id":null})"},
        {"largest unsigned id", R"({"summonerId": 18446744073709551615})",
         R"({"summoner_id":18446744073709551615,"puuid":null,"display_name":"You","game_name":null,"tag_line":null,"profile_icon_id":null})"},
        {"id as a string", R"({"summonerId": "12"})", nullptr},
        {"present but unusable id hides the snake-case one", R"({"summonerId": "12", "summoner_id": 12})", nullptr},
        {"negative id", R"({"summonerId": -12})", nullptr},
        {"id with a fraction", R"({"summonerId": 12.0})", nullptr},
        {"id beyond 64 bits", R"({"summonerId": 18446744073709551616})", nullptr},
        {"null id", R"({"summonerId": null, "summoner_id": 3})", nullptr},
        {"no id", R"({"gameName": "Ada"})", nullptr},
        {"not an object", R"([{"summonerId": 12}])", nullptr},
        {"JSON null", "null", nullptr},
    };
    for (const IdentityCase& c : cases) {
        auto identity = read_summoner_identity(Json::parse(c.answer));
        if (!c.record) {
            ASSERT_FALSE(identity.ok()) << c.name;
            EXPECT_EQ(identity.error(), "Current summoner response did not include summonerId.") << c.name;
            continue;
        }
        ASSERT_TRUE(identity.ok()) << c.name;
        EXPECT_EQ(to_json(*identity).dump(), c.record) << c.name;
    }
}

Json summoner_fixture(const char* summoner) { return Json{{"summoner", Json::parse(summoner)}}; }

TEST(LcuStatus, WithoutAClientReportsTheLockfileMessage) {
    TempFolder folder;
    const std::string missing = (folder.path() / "nowhere" / "lockfile").string();
    const std::string app_data = folder.path().string();
    const EnvLookup env = EnvMap().set("DRAVOLIN_LCU_LOCKFILE", missing).set("APPDATA", app_data);
    EXPECT_EQ(
        to_json(lcu_status(env)).dump(),
        R"({"is_running":false,"port":null,"install_dir":null,"summoner":null,)"
        R"("message":"League client lockfile was not found. Open the client, log in, then press Update collection.",)"
        R"("summoner_unknown":false})");
    EXPECT_EQ(load_league_install_dir(env), std::nullopt);
}

TEST(LcuStatus, RunningClientGivesPortFolderAndSummonerAndRemembersTheFolder) {
    LcuSimHarness sim(LcuSimHarness::routes_of(summoner_fixture(
        R"({"summonerId": 2873410562198016, "puuid": "p", "gameName": "Kestrel", "tagLine": "EUW"})")));
    const Json status = to_json(lcu_status(sim.env()));

    const Json expected = {
        {"is_running", true},
        {"port", sim.server().port()},
        {"install_dir", sim.lockfile_path().parent_path().string()},
        {"summoner", Json::parse(R"({"summoner_id":2873410562198016,"puuid":"p","display_name":"Kestrel#EUW",)"
                                 R"("game_name":"Kestrel","tag_line":"EUW","profile_icon_id":null})")},
        {"message", "League client lockfile found."},
        {"summoner_unknown", false}};
    EXPECT_EQ(status.dump(), expected.dump());
    EXPECT_EQ(load_league_install_dir(sim.env()), sim.lockfile_path().parent_path().string());
}

// A definite "nobody is signed in" and a "could not tell" both leave the summoner null; only the
// second sets summoner_unknown, so that one lost answer does not read as a sign-out.
TEST(LcuStatus, RunningWithoutUsableSummonerLeavesSummonerNullAndSaysWhetherThatIsKnown) {
    struct Case {
        const char* name;
        lcu_sim::SimRoutes routes;
        const char* fault;  // a simulator fault switch, or nullptr
        bool unknown;
    };
    const auto signed_in = [] { return LcuSimHarness::routes_of(summoner_fixture(R"({"summonerId": 1})")); };
    const Case cases[] = {
        {"not signed in (404)", {}, nullptr, false},
        {"another 4xx", signed_in(), "summoner=403", false},
        {"summonerId as a string", LcuSimHarness::routes_of(summoner_fixture(R"({"summonerId": "1"})")), nullptr,
         false},
        {"negative summonerId", LcuSimHarness::routes_of(summoner_fixture(R"({"summonerId": -1})")), nullptr, false},
        {"no summonerId", LcuSimHarness::routes_of(summoner_fixture(R"({"gameName": "A"})")), nullptr, false},
        {"server error", signed_in(), "summoner=500", true},
        {"service unavailable", signed_in(), "summoner=503", true},
        {"invalid JSON", signed_in(), "summoner=invalid-json", true},
        {"empty body", signed_in(), "summoner=empty", true},
        {"number beyond a double",
         {{"/lol-summoner/v1/current-summoner", {200, R"({"summonerId": 1, "profileIconId": -1e400})"}}},
         nullptr,
         true},
        {"time-out", signed_in(), "summoner=hang", true},
        {"answer without end", signed_in(), "summoner=endless", true},
    };
    LcuLimits limits;
    limits.request = std::chrono::milliseconds(1500);
    limits.max_answer_bytes = 1024 * 1024;
    for (const Case& c : cases) {
        lcu_sim::SimFaults faults;
        if (c.fault) {
            ASSERT_TRUE(lcu_sim::add_fault(faults, c.fault).ok()) << c.name;
        }
        LcuSimHarness sim(c.routes, faults);
        const LcuStatus status = lcu_status(sim.env(), limits);
        EXPECT_TRUE(status.is_running) << c.name;
        EXPECT_EQ(status.port, sim.server().port()) << c.name;
        EXPECT_FALSE(status.summoner.has_value()) << c.name;
        EXPECT_EQ(status.message, "League client lockfile found.") << c.name;
        EXPECT_EQ(status.summoner_unknown, c.unknown) << c.name;
    }
}

TEST(LcuStatus, ConnectionsThatFailWithoutAnAnswerLeaveTheSummonerUnknown) {
    using testing::ClosingTlsServer;
    struct Case {
        const char* name;
        ClosingTlsServer::Mode mode;
    } cases[] = {
        {"dropped before an answer", ClosingTlsServer::Mode::CloseAll},
        {"no TLS", ClosingTlsServer::Mode::PlainText},
    };
    for (const Case& c : cases) {
        ClosingTlsServer server(c.mode, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
        LcuSimHarness sim({});
        sim.write_lockfile(lcu_sim::lockfile_text(4242, server.port(), sim.password()));
        const LcuStatus status = lcu_status(sim.env());
        EXPECT_TRUE(status.is_running) << c.name;
        EXPECT_FALSE(status.summoner.has_value()) << c.name;
        EXPECT_TRUE(status.summoner_unknown) << c.name;
    }
}

TEST(LcuStatus, StaleLockfileCountsAsRunningWithoutSummoner) {
    LcuSimHarness sim(LcuSimHarness::routes_of(summoner_fixture(R"({"summonerId": 1})")));
    sim.server().stop();
    const LcuStatus status = lcu_status(sim.env());
    EXPECT_TRUE(status.is_running);
    EXPECT_EQ(status.port, sim.server().port());
    EXPECT_EQ(status.install_dir, sim.lockfile_path().parent_path().string());
    EXPECT_FALSE(status.summoner.has_value());
    EXPECT_EQ(status.message, "League client lockfile found.");
    // Refused: the client is gone, which is as definite as an answer.
    EXPECT_FALSE(status.summoner_unknown);
}

TEST(LcuStatus, SettingsThatCannotBeWrittenDoNotChangeTheStatus) {
    LcuSimHarness sim(LcuSimHarness::routes_of(summoner_fixture(R"({"summonerId": 1, "gameName": "A"})")));
    // APPDATA names a file, so the settings folder cannot be made.
    std::ofstream(sim.app_data()) << "not a folder";
    const LcuStatus status = lcu_status(sim.env());
    EXPECT_TRUE(status.is_running);
    ASSERT_TRUE(status.summoner.has_value());
    EXPECT_EQ(status.summoner->display_name, "A");
}

}  // namespace
}  // namespace dravolin
