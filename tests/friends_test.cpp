#include <gtest/gtest.h>

#include <fstream>

#include "league/friends.h"
#include "support/env_map.h"
#include "support/lcu_sim_harness.h"

namespace dravolin {
namespace {

using testing::LcuSimHarness;

TEST(ReadLeagueFriend, FollowsTheKeyAndNameRules) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"puuid": "aB-1", "gameName": "Ada", "gameTag": "EUW", "tagLine": "NA1", "name": "n", "icon": 29, "availability": "chat"})",
         R"({"puuid":"aB-1","display_name":"Ada#EUW","game_name":"Ada","tag_line":"EUW","profile_icon_id":29,"availability":"chat"})"},
        {R"({"puuid": 5, "id": "x@pvp.net", "gameName": "Ada", "gameTag": 1, "tagLine": "", "tagline": "t"})",
         R"({"puuid":"x@pvp.net","display_name":"Ada","game_name":"Ada","tag_line":"","profile_icon_id":null,"availability":null})"},
        {R"({"puuid": "p", "gameName": 3, "tagline": "t", "name": "Named", "displayName": "Shown"})",
         R"({"puuid":"p","display_name":"Named","game_name":null,"tag_line":"t","profile_icon_id":null,"availability":null})"},
        {R"({"puuid": "p", "name": null, "displayName": "Shown"})",
         R"({"puuid":"p","display_name":"Shown","game_name":null,"tag_line":null,"profile_icon_id":null,"availability":null})"},
        {R"({"id": "only-an-id", "availability": 3})",
         R"({"puuid":"only-an-id","display_name":"League friend","game_name":null,"tag_line":null,"profile_icon_id":null,"availability":null})"},
        {R"({"puuid": " P ", "icon": 1.5, "profileIcon": "2", "profileIconId": -3})",
         R"({"puuid":" P ","display_name":"League friend","game_name":null,"tag_line":null,"profile_icon_id":-3,"availability":null})"},
        {R"({"puuid": "p", "gameName": "", "gameTag": "EUW"})",
         R"({"puuid":"p","display_name":"#EUW","game_name":"","tag_line":"EUW","profile_icon_id":null,"availability":null})"},
    };
    for (const auto& [element, record] : cases) {
        auto leagueFriend = read_league_friend(Json::parse(element));
        ASSERT_TRUE(leagueFriend.has_value()) << element;
        EXPECT_EQ(to_json(*leagueFriend).dump(), record) << element;
    }
    for (const char* unusable :
         {R"({"puuid": 5, "id": 6, "name": "n"})", R"({"name": "n"})", R"("puuid")", "null", "[]"})
        EXPECT_FALSE(read_league_friend(Json::parse(unusable)).has_value()) << unusable;
}

std::vector<std::string> names_and_puuids(const std::vector<LeagueFriend>& friends) {
    std::vector<std::string> listed;
    for (const LeagueFriend& f : friends) listed.push_back(f.display_name + "/" + f.puuid);
    return listed;
}

LeagueFriend named(std::string name, std::string puuid) {
    LeagueFriend f;
    f.display_name = std::move(name);
    f.puuid = std::move(puuid);
    return f;
}

TEST(OrderLeagueFriends, SortsByBytesStablyAndDropsCaseFoldedNeighbours) {
    const auto ordered = order_league_friends({
        named("bob", "1"), named("Bob", "2"), named("\xC3\x89mile", "3"),  // É sorts after every ASCII letter
        named("Bo", "4"), named("Ada", "AbC"),
        named("Ada", "aBc"),          // same friend in other letters: dropped, the first stays
        named("Ada", "other"),        // same name, other friend: kept, in answer order
        named("Zed", "abc"),          // same puuid but not a neighbour: kept
        named("Ada", "ABC\xC3\x89"),  // only ASCII letters fold: kept
    });
    const std::vector<std::string> expected = {"Ada/AbC", "Ada/other", "Ada/ABC\xC3\x89", "Bo/4",
                                               "Bob/2",   "Zed/abc",   "bob/1",           "\xC3\x89mile/3"};
    EXPECT_EQ(names_and_puuids(ordered), expected);
}

Json friends_fixture(const char* friends) { return Json{{"friends", Json::parse(friends)}}; }

TEST(LeagueFriends, ReadsSortsAndDeduplicatesTheClientsList) {
    LcuSimHarness sim(LcuSimHarness::routes_of(friends_fixture(R"([
        {"puuid": "p2", "gameName": "zoe", "gameTag": "1"},
        {"puuid": 17, "name": "no id"},
        {"puuid": "P1", "gameName": "Ann", "gameTag": "EUW", "icon": 4568, "availability": "dnd"},
        {"id": "p1", "gameName": "Ann", "gameTag": "EUW"},
        {"id": "p3"}
    ])")));
    auto friends = league_friends(sim.env());
    ASSERT_TRUE(friends.ok()) << friends.error();
    EXPECT_EQ(names_and_puuids(*friends), (std::vector<std::string>{"Ann#EUW/P1", "League friend/p3", "zoe#1/p2"}));
    EXPECT_EQ((*friends)[0].profile_icon_id, 4568);
    EXPECT_EQ((*friends)[0].availability, "dnd");
}

TEST(LeagueFriends, FailsWhenTheAnswerIsNoListOrTheRequestFails) {
    const std::pair<const char*, const char*> answers[] = {
        {R"({"friends": []})", "League friends response did not include a friend list."},
        {"null", "League friends response did not include a friend list."},
        {"[]", nullptr},
    };
    for (const auto& [answer, message] : answers) {
        LcuSimHarness sim(LcuSimHarness::routes_of(friends_fixture(answer)));
        auto friends = league_friends(sim.env());
        if (!message) {
            ASSERT_TRUE(friends.ok()) << friends.error();
            EXPECT_TRUE(friends->empty());
        } else {
            ASSERT_FALSE(friends.ok()) << answer;
            EXPECT_EQ(friends.error(), message);
        }
    }
    LcuSimHarness huge(
        {{"/lol-chat/v1/friends", {200, R"([{"puuid": "p", "icon": 1)" + std::string(400, '0') + "}]"}}});
    auto huge_friends = league_friends(huge.env());
    ASSERT_FALSE(huge_friends.ok());
    EXPECT_TRUE(huge_friends.error().starts_with("LCU returned invalid JSON for /lol-chat/v1/friends: "))
        << huge_friends.error();

    LcuSimHarness unavailable({});
    auto friends = league_friends(unavailable.env());
    ASSERT_FALSE(friends.ok());
    EXPECT_TRUE(friends.error().starts_with("LCU returned 404 Not Found for /lol-chat/v1/friends. "))
        << friends.error();
}

TEST(LeagueFriends, WithoutAClientFailsWithTheLockfileMessage) {
    TempFolder folder;
    const std::string missing = (folder.path() / "lockfile").string();
    const EnvLookup env = EnvMap().set("DRAVOLIN_LCU_LOCKFILE", missing).set("APPDATA", folder.path().string());
    auto friends = league_friends(env);
    ASSERT_FALSE(friends.ok());
    EXPECT_EQ(friends.error(),
              "League client lockfile was not found. Open the client, log in, then press Update collection.");
}

}  // namespace
}  // namespace dravolin
