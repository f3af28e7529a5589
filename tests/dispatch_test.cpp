#include <gtest/gtest.h>

#include <atomic>

#include "config.h"
#include "dispatch.h"
#include "support/fake_facilities.h"

namespace dravolin {
namespace {

struct Record {
    std::string name;
    std::optional<std::string> tag;
    std::optional<std::int64_t> level;
    Json to_json() const {
        Json out;
        out["name"] = name;
        out["tag"] = tag ? Json(*tag) : Json(nullptr);
        out["level"] = level ? Json(*level) : Json(nullptr);
        return out;
    }
};

class Dispatch : public ::testing::Test {
protected:
    Dispatch() : permissions(app_config().permitted_commands) {
        table.add({"lcu_status", {}, [this](const Args&, Facilities&) -> Result<Json> {
                       ++bodies_run;
                       return Record{"Zed", std::nullopt, 30}.to_json();
                   }});
        table.add({"league_friends", {}, [](const Args&, Facilities&) -> Result<Json> {
                       return fail("The League client is not running.");
                   }});
        table.add({"resolve_local_load_screen",
                   {{"championKey", ArgType::Integer, true}},
                   [this](const Args&, Facilities&) -> Result<Json> {
                       ++bodies_run;
                       return Json(nullptr);
                   }});
        table.add({"sync_local_collection", {}, [](const Args&, Facilities&) -> Result<Json> {
                       return Json(std::string("\xff\xfe not UTF-8"));
                   }});
    }

    Reply call(std::string_view name, const char* args = "{}") {
        auto prepared = prepare_call(table, permissions, name, Json::parse(args));
        if (!prepared) return Reply{false, prepared.error()};
        return run_call(*prepared, facilities);
    }

    CommandTable table;
    PermissionTable permissions;
    FakeFacilities facilities;
    std::atomic<int> bodies_run{0};
};

TEST_F(Dispatch, ResultKeepsDeclaredKeyOrderAndNullOptionals) {
    Reply reply = call("lcu_status");
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(reply.payload, R"({"name":"Zed","tag":null,"level":30})");
}

TEST_F(Dispatch, FailureRejectsWithThePlainMessage) {
    Reply reply = call("league_friends");
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.payload, "The League client is not running.");
}

TEST_F(Dispatch, RefusesBeforeAnyBodyRuns) {
    struct Case {
        const char* name;
        const char* args;
    } cases[] = {
        {"LCU_status", "{}"},                          // differs only in letter case
        {"lcu_status ", "{}"},                         // trailing space
        {"dialog:open", "{}"},                         // facility outside the permission table
        {"plugin:fs|read_file", "{}"},
        {"resolve_local_load_screen", R"({"championKey":"1"})"},  // does not decode
        {"scan_league_install_location", "{}"},       // permitted, but no body registered
    };
    for (const Case& c : cases) {
        Reply reply = call(c.name, c.args);
        EXPECT_FALSE(reply.ok) << c.name;
        EXPECT_FALSE(reply.payload.empty()) << c.name;
    }
    EXPECT_EQ(bodies_run, 0);
}

TEST_F(Dispatch, UnserialisableResultBecomesARejection) {
    Reply reply = call("sync_local_collection");
    EXPECT_FALSE(reply.ok);
    EXPECT_NE(reply.payload.find("UTF-8"), std::string::npos) << reply.payload;
}

TEST(RunCall, TextResultsSerialiseExactlyAsJson) {
    const std::string texts[] = {
        "data:image/png;base64," + std::string(300000, 'A') + "==",
        "", "say \"hi\"", "back\\slash", "line\nbreak", "tab\t", "caf\xc3\xa9", "\x7f", "\x01",
    };
    for (const std::string& text : texts) {
        CommandTable table;
        table.add({"echo", {}, [text](const Args&, Facilities&) -> Result<Json> { return Json(text); }});
        FakeFacilities facilities;
        Reply reply = run_call(PreparedCall{table.find("echo"), Args{}}, facilities);
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(reply.payload, Json(text).dump()) << text.substr(0, 20);
    }
}

TEST(PermissionTable, HoldsTheSevenCommandsAndOnlyTheGrantedFacilities) {
    PermissionTable permissions(app_config().permitted_commands);
    for (const std::string& name : host_command_names()) EXPECT_TRUE(permissions.allows(name)) << name;
    for (const char* allowed : {"updater:check", "updater:download", "updater:install",
                                "updater:download_and_install", "opener:open_url", "opener:reveal_item_in_dir"})
        EXPECT_TRUE(permissions.allows(allowed)) << allowed;
    for (const char* refused : {"dialog:open", "dialog:save", "opener:open_path", "fs:read", "updater:Check"})
        EXPECT_FALSE(permissions.allows(refused)) << refused;
}

}  // namespace
}  // namespace dravolin
