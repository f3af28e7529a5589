#include <gtest/gtest.h>

#include <atomic>

#include "bridge/dispatch.h"
#include "command_table.h"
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
    // Stand-in bodies under some of the real app's command names.
    Dispatch() {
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
        auto prepared = prepare_call(table, name, Json::parse(args));
        if (!prepared) return Reply{false, prepared.error()};
        return run_call(*prepared, facilities);
    }

    CommandTable table;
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
        const char* message;
    } cases[] = {
        // Names the table does not hold are refused as not allowed, whatever they resemble.
        {"LCU_status", "{}", "Command LCU_status is not allowed in this window."},    // letter case
        {"lcu_status ", "{}", "Command lcu_status  is not allowed in this window."},  // trailing space
        {"dialog:open", "{}", "Command dialog:open is not allowed in this window."},
        {"plugin:fs|read_file", "{}", "Command plugin:fs|read_file is not allowed in this window."},
        {"scan_league_install_location", "{}",  // a real command, but not registered in this table
         "Command scan_league_install_location is not allowed in this window."},
        {"resolve_local_load_screen", R"({"championKey":"1"})",
         "Invalid arguments for command resolve_local_load_screen: championKey must be an integer, not a text."},
    };
    for (const Case& c : cases) {
        Reply reply = call(c.name, c.args);
        EXPECT_FALSE(reply.ok) << c.name;
        EXPECT_EQ(reply.payload, c.message) << c.name;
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

// The table is the whole of what the interface may call: a command added to it is exposed to the
// page, so the list here is the deliberate second look.
TEST(AppCommandTable, HoldsExactlyTheCommandsTheInterfaceMayCall) {
    const EnvMap env;
    const CommandTable table = make_command_table(app_config(env), env);
    const std::vector<std::string> expected = {
        "app:name",
        "app:version",
        "app:identifier",
        "opener:open_url",
        "opener:reveal_item_in_dir",
        "clipboard:write_png",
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
    EXPECT_EQ(table.names(), expected);
    for (const std::string& name : table.names()) {
        auto prepared = prepare_call(table, name, Json::object());
        // Commands with required arguments refuse an empty call, but not as unknown or forbidden.
        if (!prepared) {
            EXPECT_NE(prepared.error().find("Invalid arguments"), std::string::npos) << prepared.error();
        }
    }
    for (const char* refused : {"dialog:open", "dialog:save", "opener:open_path", "fs:read", "updater:Check"}) {
        auto prepared = prepare_call(table, refused, Json::object());
        ASSERT_FALSE(prepared) << refused;
        EXPECT_EQ(prepared.error(), "Command " + std::string(refused) + " is not allowed in this window.");
    }
}

TEST(AppCommandTable, VersionIsTheProjectVersion) {
    const EnvMap env;
    FakeFacilities facilities;
    const CommandTable table = make_command_table(app_config(env), env);
    Reply reply = run_call(PreparedCall{table.find("app:version"), Args{}}, facilities);
    ASSERT_TRUE(reply.ok);
    EXPECT_EQ(Json::parse(reply.payload), kVersion);
}

}  // namespace
}  // namespace dravolin
