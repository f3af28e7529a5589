/*
 * Checks how a player's collection is read from the League client, first the functions that pick
 * ids and levels out of JSON answers, then the whole sync. The sync tests turn a player written as
 * JSON into routes of a simulated client, let sync_local_collection reach it through the harness's
 * environment, and compare the snapshot and, where it matters, the requests the server saw. Routes
 * and faults go into the harness's constructor, so they have to be complete before it is built.
 * The summoner and skins answers are required, while failed chroma or mastery requests only leave
 * their part of the snapshot out.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "league/collection.h"
#include "league/collection_readers.h"
#include "support/env_map.h"
#include "support/lcu_sim_harness.h"

namespace dravolin {
namespace {

using testing::LcuSimHarness;

// The 77 in these paths is the summonerId of small_player; changing one without the other makes
// the expected requests wrong.
constexpr const char* kInventory = "/lol-champions/v1/inventories/77";
constexpr const char* kMastery = "/lol-champion-mastery/v1/local-player/champion-mastery";
constexpr const char* kMasteryFallback = "/lol-collections/v1/inventories/77/champion-mastery";

// Serves as expected request, route key and fault target alike. Champion 1 and skin 1001 give
// /lol-champions/v1/inventories/77/champions/1/skins/1001/chromas.
std::string chromas_path(int champion, int skin) {
    return std::string(kInventory) + "/champions/" + std::to_string(champion) + "/skins/" + std::to_string(skin) +
           "/chromas";
}

// The first flag that is a real boolean decides, in the order ownership.owned, owned, isOwned, and
// a skin without one counts as owned. So 1001 is out despite its owned flag, and 1002 skips the
// text "yes" and is out by owned: false. Ids follow the same pattern: 1005.0 and "1006" are no
// integers, so skinId and itemId supply them.
TEST(CollectionReaders, OwnedSkinIdsFollowTheOwnershipFlagAndIdKeys) {
    const auto skins = Json::parse(R"([
        {"id": 1000},
        {"id": 1001, "ownership": {"owned": false}, "owned": true},
        {"id": 1002, "ownership": {"owned": "yes"}, "owned": false, "isOwned": true},
        {"id": 1003, "ownership": {}, "isOwned": true},
        {"id": 1004, "owned": null, "isOwned": false},
        {"id": 1005.0, "skinId": 1005},
        {"id": "1006", "skinId": null, "itemId": 1006},
        {"id": 1e3},
        {"name": "no id at all"},
        {"id": 1000, "owned": true},
        {"id": -7},
        "not an object",
        {"skinId": 99}
    ])");
    // The result is in ascending order without repeats: 1000 is listed twice and appears once.
    // Negative ids are kept.
    EXPECT_EQ(owned_skin_ids(skins), (std::vector<std::int64_t>{-7, 99, 1000, 1003, 1005, 1006}));
    // The same list wrapped under "skins" reads the same; other shapes read as empty.
    EXPECT_EQ(owned_skin_ids(Json{{"skins", skins}}), owned_skin_ids(skins));
    // A list under "items" is not accepted for skins, although owned_chromas_of_answer does accept
    // one for chromas.
    EXPECT_TRUE(owned_skin_ids(Json{{"items", skins}}).empty());
    EXPECT_TRUE(owned_skin_ids(Json{{"skins", Json::object()}}).empty());
    EXPECT_TRUE(owned_skin_ids(Json(nullptr)).empty());
}

// Entries of the owned lists need no flag, but an object under "chromas" counts only when flagged
// owned. For skin 2 that drops 21 and 24 and keeps 22, while the bare number 23 is taken as owned.
// Of two spellings of the same list the first one found is used, so 39 and 38 of skin 3 are
// ignored, and skin 4 shows the second spellings working alone.
TEST(CollectionReaders, ChromaListsOfBothKindsFromTheSkinsAnswer) {
    const auto skins = Json::parse(R"([
        {"id": 1, "ownedChromas": [{"id": 13}, {"chromaId": 12}, 11, 11.5, "10", {"itemId": 14, "owned": false}]},
        {"id": 2, "chromas": [{"id": 21}, {"id": 22, "ownership": {"owned": true}}, 23, {"id": 24, "isOwned": false}]},
        {"id": 3, "ownedChromas": [31], "owned_chromas": [39], "chromas": [{"id": 32, "owned": true}], "skinChromas": [38]},
        {"id": 4, "owned_chromas": [41], "skinChromas": [42]},
        {"id": 5, "chromas": [{"id": 51}]},
        {"id": 6, "owned": false, "ownedChromas": [61]},
        {"ownedChromas": [71]},
        {"id": 8, "ownedChromas": "80", "chromas": {"id": 81}},
        {"id": 1, "chromas": [15]}
    ])");
    // Skins left with no owned chroma get no key at all, as with 5 and 8. Skin 6 is missing
    // because it is not owned itself, and the entry holding 71 because it has no id.
    const ChromaMap expected = {
        {"1", {15}},  // the later listing of skin 1 replaces the earlier one
        {"2", {22, 23}},
        {"3", {31, 32}},
        {"4", {41, 42}},
    };
    EXPECT_EQ(chroma_map_from_skins(skins), expected);
}

// Any text in chromaPath qualifies, even the empty one of 1005, whereas null or a missing key does
// not. The two entries for 1001 spell the champion key differently yet give one request, and 1012
// drops out because 1.0 is not an integer.
TEST(CollectionReaders, ChromaRequestsAreOwnedSkinsWithAChromaPathSortedOnce) {
    const auto skins = Json::parse(R"([
        {"id": 2002, "championId": 2, "chromaPath": "/a.png"},
        {"id": 1005, "championId": 1, "chromaPath": ""},
        {"id": 1001, "champion_id": 1, "chromaPath": "/b.png"},
        {"id": 1001, "championID": 1, "chromaPath": "/b.png"},
        {"id": 1009, "championId": 1, "chromaPath": null},
        {"id": 1010, "championId": 1},
        {"id": 1011, "championId": 1, "chromaPath": "/c.png", "ownership": {"owned": false}},
        {"id": 1012, "championId": 1.0, "chromaPath": "/d.png"},
        {"id": 3, "championId": 3, "chromaPath": "/e.png", "isOwned": true}
    ])");
    // The order is by champion first and skin second, which is why skin 3 of champion 3 comes
    // last.
    const std::vector<ChromaRequest> expected = {{1, 1001}, {1, 1005}, {2, 2002}, {3, 3}};
    EXPECT_EQ(chroma_requests(skins), expected);
}

// The rule is stricter here than for the skins answer: the bare number 4 and the unflagged id 2
// are not counted. In a wrapped answer the first key holding a list is used alone, so "chromas"
// with a text is passed over, "skinChromas" gives 5, and 6 under "items" is not added.
TEST(CollectionReaders, ChromaAnswerCountsOnlyEntriesFlaggedOwned) {
    const std::pair<const char*, std::vector<std::int64_t>> cases[] = {
        {R"([{"id": 3, "ownership": {"owned": true}}, {"id": 1, "owned": true}, {"id": 2}, 4, {"id": 1, "isOwned": true}])",
         {1, 3}},
        {R"({"chromas": "x", "skinChromas": [{"chromaId": 5, "owned": true}], "items": [{"id": 6, "owned": true}]})",
         {5}},
        {R"({"items": [{"itemId": 6, "owned": true}, {"id": 7, "owned": false}]})", {6}},
        {R"({"something": []})", {}},
        {"null", {}},
    };
    for (const auto& [answer, expected] : cases)
        EXPECT_EQ(owned_chromas_of_answer(Json::parse(answer)), expected) << answer;
}

// An entry needs both a champion and a level as integers, so champion 4 without a level and
// champion 5.0 are left out. Champion 2 is listed with 5 and then 6 and ends at 6.
TEST(CollectionReaders, MasteryLevelsReadEveryKeyAndTheLaterEntryWins) {
    const auto answer = Json::parse(R"({"championMasteries": [
        {"championId": 2, "championLevel": 5},
        {"champion_id": 10, "champion_level": 3},
        {"championID": 1, "championMasteryLevel": 7},
        {"championKey": 3, "level": 4},
        {"championId": 2, "championLevel": 6},
        {"championId": 4},
        {"championId": 5.0, "championLevel": 1},
        {"championId": -1, "championLevel": 2}
    ]})");
    // The keys are texts, so they are ordered as text, with "10" before "2".
    const MasteryLevels expected = {{"-1", 2}, {"1", 7}, {"10", 3}, {"2", 6}, {"3", 4}};
    EXPECT_EQ(mastery_levels(answer), expected);
    EXPECT_EQ(mastery_levels(answer["championMasteries"]), expected);
    EXPECT_EQ(mastery_levels(Json{{"masteries", answer["championMasteries"]}}), expected);
    EXPECT_TRUE(mastery_levels(Json{{"championMasteries", "none"}}).empty());
}

// The skins each stand for one case of the chroma step. 1000 has no chroma path, 1001 must be
// asked about, 1002 brings its owned chroma along, 1003 is not owned, 2001 has no chroma answer,
// and 10001 lists only a chroma the player lacks, so it is still asked about. Chroma 1099 could
// appear only if 1002 were asked about needlessly. The two mastery lists name different champions,
// which shows which of them was read.
Json small_player() {
    return Json::parse(R"({
      "summoner": {"summonerId": 77, "puuid": "PUU", "gameName": "Ada", "tagLine": "EUW", "profileIconId": 29},
      "skins": [
        {"id": 1000, "championId": 1, "chromaPath": null, "ownership": {"owned": true}},
        {"id": 1001, "championId": 1, "chromaPath": "/1001.png", "ownership": {"owned": true}},
        {"id": 1002, "championId": 1, "chromaPath": "/1002.png", "ownership": {"owned": true},
         "ownedChromas": [1020]},
        {"id": 1003, "championId": 1, "chromaPath": "/1003.png", "ownership": {"owned": false}},
        {"id": 2001, "championId": 2, "chromaPath": "/2001.png", "ownership": {"owned": true}},
        {"id": 10001, "championId": 10, "chromaPath": "/10001.png", "ownership": {"owned": true},
         "chromas": [{"id": 10010, "ownership": {"owned": false}}]}
      ],
      "chromas": {
        "1001": [{"id": 1012, "ownership": {"owned": true}}, {"id": 1011, "ownership": {"owned": true}},
                 {"id": 1013, "ownership": {"owned": false}}],
        "1002": [{"id": 1099, "ownership": {"owned": true}}],
        "10001": {"chromas": [{"id": 10011, "ownership": {"owned": true}}]}
      },
      "mastery": [{"championId": 1, "championLevel": 7}, {"championId": 10, "championLevel": 2}],
      "mastery_fallback": [{"championId": 2, "championLevel": 9}]
    })");
}

// Keeps the order of the server's request list, which the tests below compare or read from its
// end.
std::vector<std::string> paths_requested(const lcu_sim::SimServer& server) {
    std::vector<std::string> paths;
    for (const auto& request : server.requests()) paths.push_back(request.path);
    return paths;
}

// Pins the complete snapshot and the complete request list, so an extra, missing or reordered
// request fails as well as a wrong value.
TEST(SyncLocalCollection, ReadsEveryEndpointInOrderIntoOneSnapshot) {
    lcu_sim::SimFaults faults;
    ASSERT_TRUE(lcu_sim::add_fault(faults, chromas_path(2, 2001) + "=500").ok());
    LcuSimHarness sim(LcuSimHarness::routes_of(small_player()), faults);

    auto snapshot = sync_local_collection(sim.env());
    ASSERT_TRUE(snapshot.ok()) << snapshot.error();
    // Comparing the text also fixes the order of the keys. Skin ids as keys sort as text, so
    // "10001" stands before "1001", while the requests below go by number, with champion 10 after
    // 2.
    EXPECT_EQ(to_json(*snapshot).dump(),
              R"({"summoner":{"summoner_id":77,"puuid":"PUU","display_name":"Ada#EUW","game_name":"Ada",)"
              R"("tag_line":"EUW","profile_icon_id":29},"owned_skin_ids":[1000,1001,1002,2001,10001],)"
              R"("owned_chroma_ids_by_skin_id":{"10001":[10011],"1001":[1011,1012],"1002":[1020]},)"
              R"("champion_mastery_levels":{"1":7,"10":2}})");

    // 1002 already has an owned chroma, 1003 is not owned: neither is asked about. The failing
    // request for 2001 costs that skin its key and nothing else.
    const std::vector<std::string> expected = {"/lol-summoner/v1/current-summoner",
                                               std::string(kInventory) + "/skins-minimal",
                                               chromas_path(1, 1001),
                                               chromas_path(2, 2001),
                                               chromas_path(10, 10001),
                                               kMastery};
    EXPECT_EQ(paths_requested(sim.server()), expected);
}

// 1e400 lies beyond the largest double, about 1.8e308, so the answer does not parse as a whole.
// The owned chroma 1011 in front of it is lost too and 1001 gets no key, but the other skins keep
// theirs.
TEST(SyncLocalCollection, ChromaAnswerWithANumberBeyondADoubleIsSkipped) {
    lcu_sim::SimRoutes routes = LcuSimHarness::routes_of(small_player());
    // The route is given as raw text because a Json value could not carry this number.
    routes[chromas_path(1, 1001)] = {200, R"([{"id": 1011, "ownership": {"owned": true}}, {"id": 1e400}])"};
    LcuSimHarness sim(routes);
    auto snapshot = sync_local_collection(sim.env());
    ASSERT_TRUE(snapshot.ok()) << snapshot.error();
    EXPECT_EQ(to_json(*snapshot)["owned_chroma_ids_by_skin_id"].dump(), R"({"10001":[10011],"1002":[1020]})");
}

TEST(SyncLocalCollection, BareAndWrappedSkinListsGiveTheSameSnapshot) {
    Json wrapped = small_player();
    wrapped["skins"] = Json{{"skins", wrapped["skins"]}};
    LcuSimHarness bare_sim(LcuSimHarness::routes_of(small_player()));
    LcuSimHarness wrapped_sim(LcuSimHarness::routes_of(wrapped));
    auto bare = sync_local_collection(bare_sim.env());
    auto other = sync_local_collection(wrapped_sim.env());
    ASSERT_TRUE(bare.ok() && other.ok());
    EXPECT_EQ(to_json(*bare), to_json(*other));
}

// Failure here means more than an error status: a body that is not JSON, including an empty one
// sent with status 200, also leads to the fallback. If both requests fail, the sync still succeeds
// with no levels.
TEST(SyncLocalCollection, MasteryFallsBackOnlyWhenTheFirstRequestFails) {
    struct Case {
        const char* name;
        std::vector<std::string> faults;
        const char* mastery;
        bool fallback_asked;
    };
    const Case cases[] = {
        {"first answers", {}, R"({"1":7,"10":2})", false},
        {"first 404", {"mastery=404"}, R"({"2":9})", true},
        {"first invalid JSON", {"mastery=invalid-json"}, R"({"2":9})", true},
        {"first an empty 200 body", {"mastery=200+empty"}, R"({"2":9})", true},
        {"both fail", {"mastery=500", "mastery-fallback=404"}, "{}", true},
    };
    for (const Case& c : cases) {
        // Each case gets its own faults and server, so the request list holds only that case's
        // requests.
        lcu_sim::SimFaults faults;
        for (const std::string& fault : c.faults) ASSERT_TRUE(lcu_sim::add_fault(faults, fault).ok());
        LcuSimHarness sim(LcuSimHarness::routes_of(small_player()), faults);
        auto snapshot = sync_local_collection(sim.env());
        ASSERT_TRUE(snapshot.ok()) << c.name << ": " << snapshot.error();
        EXPECT_EQ(to_json(*snapshot)["champion_mastery_levels"].dump(), c.mastery) << c.name;
        const auto paths = paths_requested(sim.server());
        // Mastery is the last step of a sync, so the last path tells whether the fallback was
        // asked.
        EXPECT_EQ(paths.back() == kMasteryFallback, c.fallback_asked) << c.name;
    }

    // A mastery answer holding a number no double can hold is invalid JSON: the fallback answers.
    lcu_sim::SimRoutes huge_mastery = LcuSimHarness::routes_of(small_player());
    huge_mastery[kMastery] = {200, R"([{"championId": 1, "championLevel": 1e400}])"};
    LcuSimHarness huge_sim(huge_mastery);
    auto huge_snapshot = sync_local_collection(huge_sim.env());
    ASSERT_TRUE(huge_snapshot.ok()) << huge_snapshot.error();
    EXPECT_EQ(to_json(*huge_snapshot)["champion_mastery_levels"].dump(), R"({"2":9})");

    // An empty list is an answer: no fallback.
    Json player = small_player();
    player["mastery"] = Json::array();
    LcuSimHarness sim(LcuSimHarness::routes_of(player));
    auto snapshot = sync_local_collection(sim.env());
    ASSERT_TRUE(snapshot.ok());
    EXPECT_EQ(to_json(*snapshot)["champion_mastery_levels"].dump(), "{}");
    // An empty list and two failed requests both end as "{}", so only the last request can show
    // that the empty list was accepted as an answer.
    EXPECT_EQ(paths_requested(sim.server()).back(), kMastery);
}

// These steps come before anything useful has been read, so a failure ends the sync with an error
// instead of a partial snapshot. A summonerId given as text or as a negative number is treated as
// missing.
TEST(SyncLocalCollection, RequiredStepsFailWithTheirMessageAndNoSnapshot) {
    struct Case {
        const char* name;
        const char* fault;
        const char* summoner;
        std::string message;
    };
    const Case cases[] = {
        {"summoner request", "summoner=503+empty", nullptr,
         "LCU returned 503 Service Unavailable for /lol-summoner/v1/current-summoner. "},
        {"summoner id", nullptr, R"({"summonerId": "77"})", "Current summoner response did not include summonerId."},
        {"negative summoner id", nullptr, R"({"summonerId": -77})",
         "Current summoner response did not include summonerId."},
        {"skins request", "skins=404+empty", nullptr,
         "LCU returned 404 Not Found for /lol-champions/v1/inventories/77/skins-minimal. "},
        {"skins not JSON", "skins=invalid-json", nullptr,
         "LCU returned invalid JSON for /lol-champions/v1/inventories/77/skins-minimal: "},
    };
    for (const Case& c : cases) {
        Json player = small_player();
        // A null summoner keeps the one from small_player, and a null fault leaves the server
        // answering normally.
        if (c.summoner) player["summoner"] = Json::parse(c.summoner);
        lcu_sim::SimFaults faults;
        if (c.fault) {
            ASSERT_TRUE(lcu_sim::add_fault(faults, c.fault).ok());
        }
        LcuSimHarness sim(LcuSimHarness::routes_of(player), faults);
        auto snapshot = sync_local_collection(sim.env());
        ASSERT_FALSE(snapshot.ok()) << c.name;
        // A message ending in a colon and a space is followed by the JSON parser's own wording, so
        // only its beginning is compared. The others must match to the last character, including
        // the space at the end of the status messages.
        if (c.message.ends_with(": ")) {
            EXPECT_TRUE(snapshot.error().starts_with(c.message)) << snapshot.error();
        } else {
            EXPECT_EQ(snapshot.error(), c.message) << c.name;
        }
    }
}

TEST(SyncLocalCollection, WithoutAClientFailsWithTheLockfileMessage) {
    TempFolder folder;
    // Nothing is ever written to the new temporary folder, so this path names no file.
    const std::string missing = (folder.path() / "lockfile").string();
    const EnvLookup env = EnvMap().set("DRAVOLIN_LCU_LOCKFILE", missing).set("APPDATA", folder.path().string());
    auto snapshot = sync_local_collection(env);
    ASSERT_FALSE(snapshot.ok());
    EXPECT_EQ(snapshot.error(),
              "League client lockfile was not found. Open the client, log in, then press Update collection.");
}

// An answer that parses but has an unknown shape is not an error: the list under "items" is read
// as no skins, and without skins there is nothing to ask chromas for. Taking both mastery lists
// away empties the levels as well.
TEST(SyncLocalCollection, UnexpectedSkinsShapeGivesAnEmptyCollection) {
    Json player = small_player();
    player["skins"] = Json{{"items", player["skins"]}};
    player.erase("mastery");
    player.erase("mastery_fallback");
    LcuSimHarness sim(LcuSimHarness::routes_of(player));
    auto snapshot = sync_local_collection(sim.env());
    ASSERT_TRUE(snapshot.ok()) << snapshot.error();
    const Json record = to_json(*snapshot);
    EXPECT_EQ(record["owned_skin_ids"].dump(), "[]");
    EXPECT_EQ(record["owned_chroma_ids_by_skin_id"].dump(), "{}");
    EXPECT_EQ(record["champion_mastery_levels"].dump(), "{}");
}

TEST(SyncLocalCollection, ReadsTheSimulatorsDemoPlayer) {
    std::ifstream file(DRAVOLIN_SOURCE_DIR "/tools/lcu-sim/demo-fixture.json");
    const Json fixture = Json::parse(file);
    LcuSimHarness sim(LcuSimHarness::routes_of(fixture));
    auto snapshot = sync_local_collection(sim.env());
    ASSERT_TRUE(snapshot.ok()) << snapshot.error();

    std::size_t owned_in_fixture = 0;
    // Every skin in the fixture must carry ownership.owned as a boolean. get<bool> throws on
    // another type, and looking up a missing key in a const Json is undefined.
    for (const Json& skin : fixture["skins"]) owned_in_fixture += skin["ownership"]["owned"].get<bool>() ? 1 : 0;
    // The two counts agree only while the fixture's owned skin ids are distinct, since the reader
    // drops repeats.
    EXPECT_EQ(snapshot->owned_skin_ids.size(), owned_in_fixture);
    EXPECT_EQ(snapshot->summoner.display_name, "Kestrel Vale#EUW");
    EXPECT_GT(snapshot->owned_chroma_ids_by_skin_id.size(), 50u);
    EXPECT_GT(snapshot->champion_mastery_levels.size(), 50u);
    // Some chromas came only through the per-skin endpoint.
    std::size_t chroma_requests_made = 0;
    // ends_with gives a bool, which adds 1 for a chroma request and 0 for others.
    for (const std::string& path : paths_requested(sim.server())) chroma_requests_made += path.ends_with("/chromas");
    EXPECT_GT(chroma_requests_made, 10u);
    EXPECT_EQ(sim.server().connections(), 1u) << "every request of one snapshot shares one kept-alive connection";
}

TEST(SyncLocalCollection, StallingChromaRequestsEndAtTheReadsDeadlineKeepingWhatWasRead) {
    std::ifstream file(DRAVOLIN_SOURCE_DIR "/tools/lcu-sim/demo-fixture.json");
    const Json fixture = Json::parse(file);
    lcu_sim::SimFaults faults;
    // Naming the target "chromas" stalls the whole group of per-skin requests, unlike the fault on
    // a single path used earlier.
    ASSERT_TRUE(lcu_sim::add_fault(faults, "chromas=hang").ok());
    LcuSimHarness sim(LcuSimHarness::routes_of(fixture), faults);
    LcuLimits limits;
    // The deadline of 1200 ms leaves room for three stalls of 400 ms, which keeps the test short.
    // The bound of 4 below allows one more request sent just before time runs out.
    limits.request = std::chrono::milliseconds(400);
    limits.collection_read = std::chrono::milliseconds(1200);
    auto snapshot = sync_local_collection(sim.env(), limits);
    ASSERT_TRUE(snapshot.ok()) << snapshot.error();

    // Each stalled request takes at most its time limit, and none is sent past the deadline: a
    // few are asked before it passes, not the dozens the skins leave open.
    std::size_t chroma_requests_made = 0;
    for (const std::string& path : paths_requested(sim.server())) chroma_requests_made += path.ends_with("/chromas");
    EXPECT_LE(chroma_requests_made, 4u);
    // Shows that the bound above means something: the fixture calls for more than ten chroma
    // requests, so four or fewer can only come from stopping early.
    EXPECT_GT(chroma_requests(fixture).size(), 10u);  // the fixture's skins wrapped as the client wraps them
    // What the skins answer and the mastery requests gave is all there.
    std::size_t owned_in_fixture = 0;
    for (const Json& skin : fixture["skins"]) owned_in_fixture += skin["ownership"]["owned"].get<bool>() ? 1 : 0;
    EXPECT_EQ(snapshot->owned_skin_ids.size(), owned_in_fixture);
    // Mastery is asked for after the chromas, so these levels show that running out of time there
    // does not cost the steps that follow.
    EXPECT_GT(snapshot->champion_mastery_levels.size(), 50u);
}

}  // namespace
}  // namespace dravolin
