#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/lockfile.h"
#include "settings.h"
#include "support/env_map.h"
#include "support/temp_folder.h"

namespace dravolin {
namespace {

struct ParseCase {
    const char* name;
    std::string text;
    bool usable;
    std::uint16_t port = 0;
    const char* password = "";
    const char* protocol = "";
};

TEST(ParseLockfile, ReadsPortPasswordAndProtocol) {
    const ParseCase cases[] = {
        {"the client's form", "LeagueClient:1234:50123:pa55word:https", true, 50123, "pa55word", "https"},
        {"four fields", "LeagueClient:1234:50123:pa55word", false},
        {"a sixth field is ignored", "LeagueClient:1234:80:pw:https:extra", true, 80, "pw", "https"},
        {"a line break at the end", "LeagueClient:1:8080:pw:https\r\n", true, 8080, "pw", "https"},
        {"white space around the whole text", " \t\u00a0LeagueClient:1:8080:pw:https  \u3000", true, 8080, "pw",
         "https"},
        {"white space inside a field stays", "LeagueClient:1:8080: pw :http s", true, 8080, " pw ", "http s"},
        {"a colon in the password cuts it", "LeagueClient:1:8080:pass:word:https", true, 8080, "pass", "word"},
        {"empty password and protocol", "a:b:8080::", true, 8080, "", ""},
        {"port with a plus", "a:b:+8080:pw:https", true, 8080, "pw", "https"},
        {"port zero", "a:b:0:pw:https", true, 0, "pw", "https"},
        {"port with leading zeros", "a:b:0008080:pw:https", true, 8080, "pw", "https"},
        {"highest port", "a:b:65535:pw:https", true, 65535, "pw", "https"},
        {"port too high", "a:b:65536:pw:https", false},
        {"port far too high", "a:b:99999999999999999999:pw:https", false},
        {"negative port", "a:b:-1:pw:https", false},
        {"empty port", "a:b::pw:https", false},
        {"a plus alone", "a:b:+:pw:https", false},
        {"two plus signs", "a:b:++80:pw:https", false},
        {"port starting with a space", "a:b: 8080:pw:https", false},
        {"port with a letter", "a:b:80a:pw:https", false},
        {"port in other digits", "a:b:\u0668\u0660:pw:https", false},
        {"not UTF-8", "a:b:8080:p\xffw:https", false},
        {"empty file", "", false},
    };
    for (const ParseCase& c : cases) {
        auto parsed = parse_lockfile(c.text, "/games/League of Legends/lockfile");
        ASSERT_EQ(parsed.has_value(), c.usable) << c.name;
        if (!parsed) continue;
        EXPECT_EQ(parsed->port, c.port) << c.name;
        EXPECT_EQ(parsed->password, c.password) << c.name;
        EXPECT_EQ(parsed->protocol, c.protocol) << c.name;
        EXPECT_EQ(parsed->install_dir, "/games/League of Legends") << c.name;
    }
}

TEST(ParseLockfile, InstallDirIsThePathTextWithoutItsLastComponent) {
    const std::pair<const char*, const char*> cases[] = {
        {"lockfile", ""},
        {"client/lockfile", "client"},
        {"../League of Legends/lockfile", "../League of Legends"},
        {"/lockfile", "/"},
        {"/opt/riot/../League/lockfile.txt", "/opt/riot/../League"},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_EQ(parse_lockfile("a:b:1:pw:https", path)->install_dir, folder) << path;
}

class LocateLockfile : public ::testing::Test {
protected:
    TempFolder temp;
    // A settings folder of our own, so no remembered folder leaks in from the machine.
    EnvMap env = EnvMap().set("APPDATA", (temp / "appdata").string()).set("ProgramFiles", (temp / "pf").string());
    std::filesystem::path program_files_install = temp / "pf" / "Riot Games" / "League of Legends";

    void install_client_at(const std::filesystem::path& folder, const std::string& text) {
        std::filesystem::create_directories(folder);
        temp.file(folder / "lockfile", text);
    }
};

TEST_F(LocateLockfile, NothingFoundGivesTheMessage) {
    auto found = locate_lcu_lockfile(env);
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error(),
              "League client lockfile was not found. Open the client, log in, then press Update collection.");
}

TEST_F(LocateLockfile, EnvironmentVariableComesFirst) {
    install_client_at(program_files_install, "LeagueClient:1:1111:pf-secret:https");
    std::filesystem::path named = temp.file("elsewhere/client.lock", "LeagueClient:2:2222:env-secret:https\n");
    auto found = locate_lcu_lockfile(EnvMap(env).set("DRAVOLIN_LCU_LOCKFILE", named.string()));
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_EQ(found->port, 2222);
    EXPECT_EQ(found->password, "env-secret");
    EXPECT_EQ(found->protocol, "https");
    EXPECT_EQ(found->install_dir, (temp / "elsewhere").string());
}

TEST_F(LocateLockfile, ANamedLockfileThatParsesEndsTheSearch) {
    // The status poll runs every few seconds: with the client's lockfile named and readable, no
    // install folder is looked for, so not one of the variables naming them is even read.
    std::filesystem::path named = temp.file("elsewhere/client.lock", "LeagueClient:2:2222:env-secret:https\n");
    const EnvLookup base = EnvMap(env).set("DRAVOLIN_LCU_LOCKFILE", named.string());
    std::vector<std::string> asked;
    auto found = locate_lcu_lockfile([&](const char* name) {
        asked.emplace_back(name);
        return base(name);
    });
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_EQ(found->port, 2222);
    EXPECT_EQ(asked, std::vector<std::string>{"DRAVOLIN_LCU_LOCKFILE"});
}

TEST_F(LocateLockfile, UnusableEnvironmentCandidateFallsBackToTheInstallFolders) {
    install_client_at(program_files_install, "LeagueClient:1:1111:pf-secret:https");
    temp.folder("a-folder");
    temp.file("not-a-lockfile", "hello");
    temp.file("bad-port", "LeagueClient:1:99999:secret:https");
    temp.file("not-utf8", "LeagueClient:1:2222:\xff:https");
    for (const std::string& named :
         {(temp / "missing").string(), (temp / "a-folder").string(), (temp / "not-a-lockfile").string(),
          (temp / "bad-port").string(), (temp / "not-utf8").string(), std::string("\xff/lockfile")}) {
        auto found = locate_lcu_lockfile(EnvMap(env).set("DRAVOLIN_LCU_LOCKFILE", named));
        ASSERT_TRUE(found.ok()) << named;
        EXPECT_EQ(found->port, 1111) << named;
        EXPECT_EQ(found->install_dir, program_files_install.string()) << named;
    }
}

TEST_F(LocateLockfile, BrokenLockfilesNeverRevealThePassword) {
    install_client_at(program_files_install, "LeagueClient:1:notaport:hunter2:https");
    auto found = locate_lcu_lockfile(env);
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error().find("hunter2"), std::string::npos);
}

TEST_F(LocateLockfile, RememberedFolderComesBeforeTheStandardFolders) {
    install_client_at(program_files_install, "LeagueClient:1:1111:pw:https");
    std::filesystem::path remembered = temp / "games" / "LoL";
    install_client_at(remembered, "LeagueClient:1:3333:pw:https");
    ASSERT_TRUE(save_league_install_dir(env, remembered.string()).ok());
    auto found = locate_lcu_lockfile(env);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->port, 3333);
    EXPECT_EQ(found->install_dir, remembered.string());
}

TEST_F(LocateLockfile, LaterInstallFoldersAreTriedWhenAnEarlierLockfileIsBroken) {
    install_client_at(program_files_install, "stale");
    install_client_at(temp / "local" / "Riot Games" / "League of Legends", "LeagueClient:1:4444:pw:https");
    auto found = locate_lcu_lockfile(EnvMap(env).set("LOCALAPPDATA", (temp / "local").string()));
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->port, 4444);
}

}  // namespace
}  // namespace dravolin
