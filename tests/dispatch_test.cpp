#include <gtest/gtest.h>

#include <atomic>

#include "bridge/command_table.h"
#include "bridge/dispatch.h"
#include "config.h"
#include "support/env_map.h"
#include "support/fake_facilities.h"
#include "version.h"

namespace dravolin {
namespace {

struct Record {
    std::string name;
    std::optional<std::string> tag;
    std::optional<std::int64_t> level;
};

Json to_json(const Record& record) {
    Json out;
    out["name"] = record.name;
    out["tag"] = or_null(record.tag);
    out["level"] = or_null(record.level);
    return out;
}

class Dispatch : public ::testing::Test {
protected:
    // The permission table of the real app, against a table of stand-in bodies.
    Dispatch() : permissions(make_command_table(app_config(EnvMap()), EnvMap()).names()) {
        table.add({"lcu_status", {}, [this](const Args&, Facilities&) -> Result<Json> {
                       ++bodies_run;
                       return to_json(Record{"Zed", std::nullopt, 30});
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
        {"LCU_status", "{}"},   // differs only in letter case
        {"lcu_status ", "{}"},  // trailing space
        {"dialog:open", "{}"},  // facility outside the permission table
        {"plugin:fs|read_file", "{}"},
        {"resolve_local_load_screen", R"({"championKey":"1"})"},  // does not decode
        {"scan_league_install_location", "{}"},                   // permitted, but no body registered
    };
    for (const Case& c : cases) {
        Reply reply = call(c.name, c.args);
        EXPECT_FALSE(reply.ok) << c.name;
        EXPECT_FALSE(reply.payload.empty()) << c.name;
    }
    EXPECT_EQ(bodies_run, 0);
}

TEST_F(Dispatch, ResultTextThatIsNotUtf8ArrivesWithReplacementCharacters) {
    Reply reply = call("sync_local_collection");
    ASSERT_TRUE(reply.ok) << reply.payload;
    EXPECT_EQ(Json::parse(reply.payload), Json("\xEF\xBF\xBD\xEF\xBF\xBD not UTF-8"));
}

TEST(RunCall, LibraryExceptionTextNeverBecomesTheMessage) {
    CommandTable table;
    table.add({"lcu_status", {}, [](const Args&, Facilities&) -> Result<Json> {
                   throw Json::out_of_range::create(406, "number overflow parsing '1e400'", nullptr);
               }});
    FakeFacilities facilities;
    Reply reply = run_call(PreparedCall{table.find("lcu_status"), Args{}}, facilities);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.payload.find("json.exception"), std::string::npos) << reply.payload;
    EXPECT_EQ(reply.payload.find("1e400"), std::string::npos) << reply.payload;
    EXPECT_NE(reply.payload.find("lcu_status"), std::string::npos) << reply.payload;
}

// Whatever bytes a message holds, the page receives all of it as valid UTF-8: a NUL does not cut
// it, and what is not UTF-8 (stray bytes, code points past U+10FFFF, surrogates) becomes U+FFFD.
TEST(RunCall, RejectionsCarryTheWholeTextAsValidUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string("before\0after", 12), std::string("before\0after", 12)},
        {"caf\xC3\xA9 \xFF!", "caf\xC3\xA9 \xEF\xBF\xBD!"},
        // Each byte that cannot begin or continue a character is replaced on its own.
        {"past \xF4\x90\x80\x80 end", "past \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end"},
        {"surrogate \xED\xA0\x80.", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD."},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD"},
    };
    for (const auto& [message, expected] : cases) {
        CommandTable table;
        table.add(
            {"league_friends", {}, [message](const Args&, Facilities&) -> Result<Json> { return fail(message); }});
        FakeFacilities facilities;
        Reply reply = run_call(PreparedCall{table.find("league_friends"), Args{}}, facilities);
        ASSERT_FALSE(reply.ok);
        const std::string wire = reply_wire_text(reply);
        // The wire form is plain ASCII JSON, so no C string or charset conversion can damage it.
        for (const char c : wire) EXPECT_TRUE(c > 0 && c < 0x7f) << wire;
        EXPECT_EQ(Json::parse(wire).get<std::string>(), expected) << wire;
    }
}

TEST(RunCall, TextResultsSerialiseExactlyAsJson) {
    const std::string texts[] = {
        "data:image/png;base64," + std::string(300000, 'A') + "==",
        "",
        "say \"hi\"",
        "back\\slash",
        "line\nbreak",
        "tab\t",
        "caf\xc3\xa9",
        "\x7f",
        "\x01",
    };
    for (const std::string& text : texts) {
        CommandTable table;
        table.add({"echo", {}, [text](const Args&, Facilities&) -> Result<Json> { return Json(text); }});
        FakeFacilities facilities;
        Reply reply = run_call(PreparedCall{table.find("echo"), Args{}}, facilities);
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(reply.payload, Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)) << text.substr(0, 24);
    }
}

TEST(PermissionTable, IsWhatTheTableRegistersAndEveryPermittedNameAnswers) {
    const EnvMap env;
    const CommandTable table = make_command_table(app_config(env), env);
    const PermissionTable permissions(table.names());
    const std::vector<std::string> expected = {
        "app:name",
        "app:version",
        "app:identifier",
        "opener:open_url",
        "opener:reveal_item_in_dir",
        "updater:check",
        "updater:download",
        "updater:install",
        "updater:download_and_install",
        "league_install_status",
        "scan_league_install_location",
        "choose_league_install_location",
        "resolve_local_load_screen",
        "lcu_status",
        "sync_local_collection",
        "league_friends",
        "league_ownership_token",
    };
    EXPECT_EQ(permissions.commands(), expected);
    for (const std::string& name : permissions.commands()) {
        auto prepared = prepare_call(table, permissions, name, Json::object());
        // Commands with required arguments refuse an empty call, but not as unknown or forbidden.
        if (!prepared) {
            EXPECT_NE(prepared.error().find("Invalid arguments"), std::string::npos) << prepared.error();
        }
    }
    for (const char* refused : {"dialog:open", "dialog:save", "opener:open_path", "fs:read", "updater:Check"})
        EXPECT_FALSE(permissions.allows(refused)) << refused;
}

TEST(PermissionTable, VersionIsTheProjectVersion) {
    const EnvMap env;
    FakeFacilities facilities;
    const CommandTable table = make_command_table(app_config(env), env);
    Reply reply = run_call(PreparedCall{table.find("app:version"), Args{}}, facilities);
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(Json::parse(reply.payload), kVersion);
}

}  // namespace
}  // namespace dravolin
