#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <thread>
#include <vector>

#include "settings.h"
#include "support/env_map.h"
#include "support/temp_folder.h"

namespace dravolin {
namespace {

TEST(SettingsPath, TakesTheFirstUsableBaseFolder) {
    std::error_code ignored;
    const std::filesystem::path cwd = std::filesystem::current_path(ignored);
    struct Case {
        const char* name;
        EnvMap env;
        std::filesystem::path expected;
    } cases[] = {
        {"APPDATA wins", EnvMap().set("APPDATA", "/roaming").set("LOCALAPPDATA", "/local"),
         "/roaming/Dravolin/settings.json"},
        {"LOCALAPPDATA when APPDATA is unset", EnvMap().set("LOCALAPPDATA", "/local"), "/local/Dravolin/settings.json"},
        {"APPDATA that is not Unicode is passed over",
         EnvMap()
             .set("APPDATA",
                  "/ro\xff"
                  "aming")
             .set("LOCALAPPDATA", "/local"),
         "/local/Dravolin/settings.json"},
        {"the working folder when neither is set", EnvMap(), cwd / "Dravolin" / "settings.json"},
        {"a Windows base text is used unchanged", EnvMap().set("APPDATA", "C:\\Users\\me\\AppData\\Roaming"),
         std::filesystem::path("C:\\Users\\me\\AppData\\Roaming") / "Dravolin" / "settings.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(settings_path(c.env), c.expected) << c.name;
}

class SettingsStore : public ::testing::Test {
protected:
    TempFolder temp;
    EnvMap env = EnvMap().set("APPDATA", temp.path().string());
    std::filesystem::path file = temp / "Dravolin" / "settings.json";
};

TEST_F(SettingsStore, LoadTurnsEveryProblemIntoNone) {
    struct Case {
        const char* name;
        std::string content;
        std::optional<std::string> expected;
    } cases[] = {
        {"a saved folder", R"({"league_install_dir": "D:\\Games\\League of Legends"})", "D:\\Games\\League of Legends"},
        {"an extra key is ignored", R"({"theme": "dark", "league_install_dir": "E:\\LoL"})", "E:\\LoL"},
        {"null", R"({"league_install_dir": null})", std::nullopt},
        {"key missing", R"({})", std::nullopt},
        {"a number instead of a text", R"({"league_install_dir": 5})", std::nullopt},
        {"a list instead of a text", R"({"league_install_dir": ["C:\\"]})", std::nullopt},
        {"the key twice", R"({"league_install_dir": "C:\\a", "league_install_dir": "C:\\b"})", std::nullopt},
        {"the key twice, once null", R"({"league_install_dir": null, "league_install_dir": "C:\\b"})", std::nullopt},
        {"not an object", R"(["C:\\a"])", std::nullopt},
        {"not JSON", "league_install_dir=C:\\a", std::nullopt},
        {"cut short by a crash", "{\n  \"league_install_dir\": \"D:\\\\Ga", std::nullopt},
        {"empty file", "", std::nullopt},
        {"invalid UTF-8 inside the text", "{\"league_install_dir\": \"C:\\\\\xff\"}", std::nullopt},
        {"trailing content", R"({"league_install_dir": "C:\\a"} {})", std::nullopt},
    };
    for (const Case& c : cases) {
        temp.file("Dravolin/settings.json", c.content);
        EXPECT_EQ(load_league_install_dir(env), c.expected) << c.name;
        EXPECT_EQ(file_content(file), c.content) << c.name << ": load must leave the file as it was";
    }
}

TEST_F(SettingsStore, MissingFileGivesNoneAndCreatesNothing) {
    EXPECT_EQ(load_league_install_dir(env), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(temp / "Dravolin"));
}

TEST_F(SettingsStore, UnreadableFileGivesNone) {
    std::filesystem::create_directories(file);  // a folder where the file should be
    EXPECT_EQ(load_league_install_dir(env), std::nullopt);
}

TEST_F(SettingsStore, SaveWritesTheThreeLineDocumentExactly) {
    ASSERT_TRUE(save_league_install_dir(env, "D:\\Games\\League of Legends").ok());
    EXPECT_EQ(file_content(file), "{\n  \"league_install_dir\": \"D:\\\\Games\\\\League of Legends\"\n}");
    EXPECT_EQ(load_league_install_dir(env), "D:\\Games\\League of Legends");
}

TEST_F(SettingsStore, SaveKeepsNonAsciiTextAndReplacesInvalidBytes) {
    ASSERT_TRUE(save_league_install_dir(env, "D:\\Jeux\\Légendes \"LoL\"").ok());
    EXPECT_EQ(file_content(file), "{\n  \"league_install_dir\": \"D:\\\\Jeux\\\\Légendes \\\"LoL\\\"\"\n}");

    ASSERT_TRUE(save_league_install_dir(env, "/games/b\xfftes").ok());
    EXPECT_EQ(load_league_install_dir(env), "/games/b\xEF\xBF\xBDtes");
}

TEST_F(SettingsStore, SaveDropsKeysItDoesNotKnowAndRepairsADamagedFile) {
    temp.file("Dravolin/settings.json", R"({"theme": "dark", "league_install_dir": "C:\\old"})");
    ASSERT_TRUE(save_league_install_dir(env, "C:\\new").ok());
    EXPECT_EQ(file_content(file), "{\n  \"league_install_dir\": \"C:\\\\new\"\n}");

    temp.file("Dravolin/settings.json", "{\"league_install_dir\": ");
    ASSERT_TRUE(save_league_install_dir(env, "C:\\again").ok());
    EXPECT_EQ(load_league_install_dir(env), "C:\\again");
}

TEST_F(SettingsStore, SavingTheSameFolderAgainLeavesTheFileAlone) {
    auto inode = [&] {
        struct stat info {};
        EXPECT_EQ(stat(file.c_str(), &info), 0);
        return info.st_ino;
    };
    ASSERT_TRUE(save_league_install_dir(env, "C:\\LoL").ok());
    const auto first = inode();
    ASSERT_TRUE(save_league_install_dir(env, "C:\\LoL").ok());
    EXPECT_EQ(inode(), first);  // not replaced
    ASSERT_TRUE(save_league_install_dir(env, "D:\\LoL").ok());
    EXPECT_NE(inode(), first);
    EXPECT_EQ(load_league_install_dir(env), "D:\\LoL");
}

TEST_F(SettingsStore, FileInTheWayOfTheFolderIsReported) {
    temp.file("Dravolin", "not a folder");
    auto saved = save_league_install_dir(env, "C:\\LoL");
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(std::regex_match(saved.error(), std::regex("Could not create Dravolin settings folder: "
                                                           "[A-Z][a-z ]+ \\(os error [0-9]+\\)")))
        << saved.error();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(file_content(temp / "Dravolin"), "not a folder");
}

TEST_F(SettingsStore, FailedWriteNamesThePathAndLeavesNoTemporaryFile) {
    std::filesystem::create_directories(file);  // the rename cannot replace a folder
    auto saved = save_league_install_dir(env, "C:\\LoL");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "Could not write " + file.string() + ": Is a directory (os error 21)");
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp / "Dravolin")) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{file});
}

TEST_F(SettingsStore, ReadersNeverSeeAHalfWrittenFileDuringConcurrentSaves) {
    const std::vector<std::string> folders = {std::string(300, 'a'), std::string(5000, 'b'), "C:\\c"};
    ASSERT_TRUE(save_league_install_dir(env, folders[0]).ok());
    std::atomic<bool> done{false};
    std::atomic<int> failures{0}, unexpected{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 3; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 60; ++i)
                if (!save_league_install_dir(env, folders[(w + i) % folders.size()]).ok()) ++failures;
        });
    std::thread reader([&] {
        while (!done) {
            auto loaded = load_league_install_dir(env);
            if (!loaded || std::find(folders.begin(), folders.end(), *loaded) == folders.end()) ++unexpected;
        }
    });
    for (auto& writer : writers) writer.join();
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(unexpected, 0);
}

}  // namespace
}  // namespace dravolin
