#include <gtest/gtest.h>

#include "bridge/dispatch.h"
#include "command_table.h"
#include "config.h"
#include "load_screen.h"
#include "settings.h"
#include "support/data_url.h"
#include "support/env_map.h"
#include "support/fake_facilities.h"
#include "support/temp_folder.h"
#include "support/working_folder.h"

namespace dravolin {
namespace {

const std::filesystem::path kInstall = "/games/League of Legends";
const std::filesystem::path kPlugin = kInstall / "Plugins" / "rcp-be-lol-game-data" / "global" / "default";
const std::filesystem::path kClientPlugin =
    kInstall / "LeagueClient" / "Plugins" / "rcp-be-lol-game-data" / "global" / "default";
const std::filesystem::path kAhriSkins = kInstall / "Game" / "DATA" / "FINAL" / "Champions" / "Ahri" / "Skins";

LoadScreenRequest ahri(std::int64_t skin_num, std::optional<std::string> load_screen_path) {
    return {"Ahri", 103, skin_num, std::move(load_screen_path)};
}

TEST(LoadScreenCandidates, FollowTheAssetPathThenTheGameFile) {
    const std::filesystem::path game_file = kAhriSkins / "LoadScreen_3.jpg";
    struct Case {
        const char* name;
        std::optional<std::string> load_screen_path;
        std::vector<std::filesystem::path> expected;
    } cases[] = {
        {"client asset path",
         "/lol-game-data/assets/x.jpg",
         {kPlugin / "assets" / "x.jpg", kClientPlugin / "assets" / "x.jpg", game_file}},
        {"several leading slashes",
         "///lol-game-data/assets/x.jpg",
         {kPlugin / "assets" / "x.jpg", kClientPlugin / "assets" / "x.jpg", game_file}},
        {"no leading slash",
         "lol-game-data/assets/x.jpg",
         {kPlugin / "assets" / "x.jpg", kClientPlugin / "assets" / "x.jpg", game_file}},
        {"without the game-data prefix",
         "/assets/characters/ahri/x.jpg",
         {kPlugin / "assets/characters/ahri/x.jpg", kClientPlugin / "assets/characters/ahri/x.jpg", game_file}},
        {"prefix in other letter case is kept",
         "/LOL-GAME-DATA/assets/x.jpg",
         {kPlugin / "LOL-GAME-DATA/assets/x.jpg", kClientPlugin / "LOL-GAME-DATA/assets/x.jpg", game_file}},
        {"backslashes", "assets\\x.jpg", {kPlugin / "assets/x.jpg", kClientPlugin / "assets/x.jpg", game_file}},
        {"absent", std::nullopt, {game_file}},
        {"parent folder", "/lol-game-data/../../x.jpg", {game_file}},
        {"two dots inside a name", "/lol-game-data/assets/x..jpg", {game_file}},
        {"drive path", "C:/Windows/x.jpg", {game_file}},
        {"drive path after the prefix", "/lol-game-data/d:\\x.jpg", {game_file}},
        {"server share", "\\\\server\\share\\x.jpg", {game_file}},
        {"rooted after the prefix", "/lol-game-data/\\x.jpg", {game_file}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(load_screen_candidates(kInstall, ahri(3, c.load_screen_path)), c.expected) << c.name;
}

TEST(LoadScreenCandidates, GameFileNeedsAPlainChampionFolderName) {
    const std::filesystem::path champions = kInstall / "Game" / "DATA" / "FINAL" / "Champions";
    struct Case {
        std::string slug;
        std::int64_t key, skin_num;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"Fiddlesticks", 9, 2, champions / "FiddleSticks" / "Skins" / "LoadScreen_2.jpg"},
        {"../../etc", 9, 0, champions / "FiddleSticks" / "Skins" / "LoadScreen_0.jpg"},
        {"Ahri", 103, 0, champions / "Ahri" / "Skins" / "LoadScreen_0.jpg"},
        {"Ahri", 103, -4, champions / "Ahri" / "Skins" / "LoadScreen_-4.jpg"},
        {"MonkeyKing", 62, 9007199254740993, champions / "MonkeyKing" / "Skins" / "LoadScreen_9007199254740993.jpg"},
        {"", 103, 0, std::nullopt},
        {".", 103, 0, std::nullopt},
        {"..", 103, 0, std::nullopt},
        {"a/b", 103, 0, std::nullopt},
        {"a\\b", 103, 0, std::nullopt},
        {"C:", 103, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        auto candidates = load_screen_candidates(kInstall, {c.slug, c.key, c.skin_num, std::nullopt});
        if (c.expected)
            EXPECT_EQ(candidates, std::vector<std::filesystem::path>{*c.expected}) << c.slug;
        else
            EXPECT_TRUE(candidates.empty()) << c.slug;
    }
}

TEST(DataUrl, EncodesStandardPaddedBase64) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [bytes, base64] : vectors)
        EXPECT_EQ(data_url("image/png", bytes), "data:image/png;base64," + base64) << bytes;
    // Long enough that a line-wrapping encoder would have broken it.
    const std::string long_url = data_url("image/jpeg", std::string(3000, '\0'));
    EXPECT_EQ(long_url, "data:image/jpeg;base64," + std::string(4000, 'A'));
}

TEST(DataUrl, MimeTypeFollowsTheExtensionInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.png", "image/png"},  {"a.PNG", "image/png"},      {"a.webp", "image/webp"},   {"a.WebP", "image/webp"},
        {"a.jpg", "image/jpeg"}, {"a.jpeg", "image/jpeg"},    {"a.gif", "image/jpeg"},    {"a", "image/jpeg"},
        {".png", "image/jpeg"},  {"a.png.jpg", "image/jpeg"}, {"a.p\xffg", "image/jpeg"},
    };
    for (const auto& [file, mime] : cases) EXPECT_EQ(image_mime_type(file), mime) << file;
}

class ResolveLoadScreen : public ::testing::Test {
protected:
    TempFolder temp;
    EnvMap env = EnvMap().set("APPDATA", (temp / "appdata").string()).set("ProgramFiles", (temp / "pf").string());
    std::filesystem::path pf_install = temp / "pf" / "Riot Games" / "League of Legends";

    static std::filesystem::path game_file(const std::filesystem::path& install,
                                           const char* name = "LoadScreen_1.jpg") {
        return install / "Game" / "DATA" / "FINAL" / "Champions" / "Ahri" / "Skins" / name;
    }
};

TEST_F(ResolveLoadScreen, UsesTheRunningClientsFolderOverTheRememberedOne) {
    std::filesystem::path client = temp / "D" / "Games" / "League of Legends";
    temp.file(client / "lockfile", "LeagueClient:1:8080:pw:https");
    temp.file(game_file(client), "client");
    std::filesystem::path remembered = temp / "other";
    temp.file(game_file(remembered), "remembered");
    ASSERT_TRUE(save_league_install_dir(env, remembered.string()).ok());

    auto with_client = EnvMap(env).set("DRAVOLIN_LCU_LOCKFILE", (client / "lockfile").string());
    EXPECT_EQ(resolve_local_load_screen(with_client, ahri(1, std::nullopt)), data_url("image/jpeg", "client"));
    EXPECT_EQ(resolve_local_load_screen(env, ahri(1, std::nullopt)), data_url("image/jpeg", "remembered"));
}

TEST_F(ResolveLoadScreen, ScannedFolderIsUsedButNeverSaved) {
    temp.file(game_file(pf_install), "\x89PNG");
    EXPECT_EQ(resolve_local_load_screen(env, ahri(1, std::nullopt)), "data:image/jpeg;base64,iVBORw==");
    EXPECT_FALSE(std::filesystem::exists(temp / "appdata"));
}

TEST_F(ResolveLoadScreen, TakesTheFirstCandidatePresentOnly) {
    temp.file(game_file(pf_install), "game");
    const std::string asset = "/lol-game-data/assets/loadscreen/ahri_1.PNG";
    std::filesystem::path client_asset = pf_install / "LeagueClient" / "Plugins" / "rcp-be-lol-game-data" / "global" /
                                         "default" / "assets" / "loadscreen" / "ahri_1.PNG";
    temp.file(client_asset, "client plugin");
    EXPECT_EQ(resolve_local_load_screen(env, ahri(1, asset)), data_url("image/png", "client plugin"));

    std::filesystem::path plugin_asset =
        pf_install / "Plugins" / "rcp-be-lol-game-data" / "global" / "default" / "assets" / "loadscreen" / "ahri_1.PNG";
    std::filesystem::create_directories(plugin_asset);  // present, but a folder: taken, then unreadable
    EXPECT_EQ(resolve_local_load_screen(env, ahri(1, asset)), std::nullopt);

    EXPECT_EQ(resolve_local_load_screen(env, ahri(1, "/lol-game-data/assets/../x.png")),
              data_url("image/jpeg", "game"));
    EXPECT_EQ(resolve_local_load_screen(env, ahri(2, std::nullopt)), std::nullopt);
}

TEST_F(ResolveLoadScreen, NoInstallGivesNull) {
    EXPECT_EQ(resolve_local_load_screen(env, ahri(1, "/lol-game-data/assets/x.jpg")), std::nullopt);
}

// The registered commands read the environment they were handed: a temporary machine.
TEST(HostCommands, AnswerThroughTheCommandTable) {
    TempFolder temp;
    std::filesystem::path install = temp / "pf" / "Riot Games" / "League of Legends";
    temp.file(install / "Game" / "DATA" / "FINAL" / "Champions" / "FiddleSticks" / "Skins" / "LoadScreen_0.jpg", "fid");
    const EnvMap env = EnvMap().set("APPDATA", (temp / "appdata").string()).set("ProgramFiles", (temp / "pf").string());

    const AppConfig config = app_config(env);
    const CommandTable table = make_command_table(config, env);
    FakeFacilities facilities;
    facilities.picked_folder = (temp / "elsewhere").string();
    auto call = [&](std::string_view name, const char* args) {
        auto prepared = prepare_call(table, name, Json::parse(args));
        if (!prepared) return Reply{false, prepared.error()};
        return run_call(*prepared, facilities);
    };

    const std::string found = Json(install.string()).dump();
    struct Case {
        const char* name;
        const char* args;
        bool ok;
        std::string payload;
    } cases[] = {
        {"league_install_status", "{}", true,
         R"({"found":true,"install_dir":)" + found +
             R"(,"source":"scan","message":"League of Legends install location identified."})"},
        {"league_install_status", "null", true,
         R"({"found":true,"install_dir":)" + found +
             R"(,"source":"saved","message":"League of Legends install location identified."})"},
        {"scan_league_install_location", "{}", true,
         R"({"found":true,"install_dir":)" + found +
             R"(,"source":"scan","message":"League of Legends install location identified and saved."})"},
        {"choose_league_install_location", "{}", true,
         R"({"found":false,"install_dir":)" + Json((temp / "elsewhere").string()).dump() +
             R"(,"source":"manual","message":"That folder does not look like a League of Legends install."})"},
        {"resolve_local_load_screen",
         R"({"championSlug":"Fiddlesticks","championKey":9,"skinNum":0,"loadScreenPath":null})", true,
         "data:image/jpeg;base64,Zmlk"},
        {"resolve_local_load_screen", R"({"championSlug":"Fiddlesticks","championKey":9,"skinNum":0,"extra":[1]})",
         true, "data:image/jpeg;base64,Zmlk"},
        {"resolve_local_load_screen", R"({"championSlug":"Ahri","championKey":103,"skinNum":0})", true, "null"},
        {"resolve_local_load_screen", R"({"championSlug":"Ahri","skinNum":0})", false, ""},
        {"resolve_local_load_screen", R"({"championSlug":"Ahri","championKey":"103","skinNum":0})", false, ""},
        {"resolve_local_load_screen", R"({"championSlug":"Ahri","championKey":103,"skinNum":2.5})", false, ""},
        {"resolve_local_load_screen", R"({"championSlug":"Ahri","championKey":103,"skinNum":0,"loadScreenPath":5})",
         false, ""},
        {"League_install_status", "{}", false, ""},
    };
    for (const Case& c : cases) {
        Reply reply = call(c.name, c.args);
        EXPECT_EQ(reply.ok, c.ok) << c.name << " " << c.args << ": " << reply.payload;
        if (c.ok) {
            EXPECT_EQ(reply.payload, c.payload) << c.name << " " << c.args;
        }
    }
}

}  // namespace
}  // namespace dravolin
