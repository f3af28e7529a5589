#include <gtest/gtest.h>

#include <clocale>

#include "install_candidates.h"
#include "install_check.h"
#include "install_commands.h"
#include "settings.h"
#include "support/env_map.h"
#include "support/fake_facilities.h"
#include "support/path_text.h"
#include "support/process_locale.h"
#include "support/temp_folder.h"
#include "support/working_folder.h"

namespace dravolin {
namespace {

constexpr char kSep = std::filesystem::path::preferred_separator;

std::vector<std::string> texts(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> out;
    for (const auto& path : paths) out.push_back(path.string());
    return out;
}

std::vector<std::string> five_folders(const std::string& root) {
    return {root + "\\Riot Games\\League of Legends", root + "\\Program Files\\Riot Games\\League of Legends",
            root + "\\Program Files (x86)\\Riot Games\\League of Legends",
            root + "\\Games\\Riot Games\\League of Legends", root + "\\League of Legends"};
}

std::vector<std::string> folders_on(std::initializer_list<const char*> roots) {
    std::vector<std::string> out;
    for (const char* root : roots)
        for (std::string& folder : five_folders(root)) out.push_back(std::move(folder));
    return out;
}

std::string riot_folder(const std::string& base) { return base + kSep + "Riot Games" + kSep + "League of Legends"; }

TEST(LeagueInstallCheck, NeedsAFolderWithOneOfTheClientEntries) {
    TempFolder temp;
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;
        bool expected;
    } cases[] = {
        {"client executable",
         [&] {
             temp.file("a/LeagueClient.exe");
             return temp / "a";
         },
         true},
        {"lockfile",
         [&] {
             temp.file("b/lockfile", "x");
             return temp / "b";
         },
         true},
        {"client folder", [&] { return temp.folder("c/LeagueClient").parent_path(); }, true},
        {"only an empty Game folder", [&] { return temp.folder("d/Game").parent_path(); }, true},
        {"game-data plugin", [&] { return temp.folder("e/Plugins/rcp-be-lol-game-data").parent_path().parent_path(); },
         true},
        {"empty folder", [&] { return temp.folder("f"); }, false},
        {"unrelated entries",
         [&] {
             temp.folder("g/Plugins");
             temp.file("g/League of Legends.exe");
             return temp / "g";
         },
         false},
        {"a file, not a folder", [&] { return temp.file("h", "LeagueClient.exe"); }, false},
        {"missing", [&] { return temp / "nowhere"; }, false},
        {"an entry that is a dangling link",
         [&] {
             temp.folder("i");
             std::filesystem::create_directory_symlink(temp / "gone", temp / "i" / "Game");
             return temp / "i";
         },
         false},
        {"a link to an install",
         [&] {
             std::filesystem::create_directory_symlink(temp / "a", temp / "j");
             return temp / "j";
         },
         true},
    };
    for (Case& c : cases) EXPECT_EQ(is_league_install(c.make()), c.expected) << c.name;
}

TEST(InstallKey, IgnoresSeparatorStyleAndLetterCaseButNotTrailingSeparators) {
    EXPECT_EQ(install_key("C:/Riot Games/League of Legends"), "c:\\riot games\\league of legends");
    EXPECT_EQ(install_key("D:\\ÄRGER\\ΣΟΦΙΑ"), install_key("d:/ärger/σοφια"));
    EXPECT_EQ(install_key("C:\\İ"), "c:\\i\u0307");  // full lower-casing, not a byte-wise one
    EXPECT_NE(install_key("C:\\LoL\\"), install_key("C:\\LoL"));
    EXPECT_EQ(install_key("C:\\b\xffte"), "c:\\b\uFFFDte");
}

TEST(InstallKey, IsTheSameUnderEveryLocale) {
    // Under a Turkish locale a locale-aware lower-casing gives "d:\games\lıve".
    for (const char* locale : {"tr_TR.UTF-8", "C"}) {
        testing::ProcessLocale in_effect(locale);
        DRAVOLIN_REQUIRE_LOCALE(in_effect);
        EXPECT_EQ(install_key("D:\\GAMES\\LIVE"), "d:\\games\\live");
        // Fullwidth capitals lower to their fullwidth small letters.
        EXPECT_EQ(install_key("D:\\\uFF29\uFF2E"), "d:\\\uFF49\uFF4E");
        EXPECT_EQ(install_key("C:\\\u0130"), "c:\\i\u0307");
        EXPECT_EQ(install_key("C:\\\u00CCJ\u0301"), "c:\\\u00ECj\u0301");
        EXPECT_EQ(install_key("D:\\ΣΟΦΙΑΣ"), "d:\\σοφιας");
        EXPECT_EQ(install_key("D:\\ΣΟΦΙΑΣ\\Σ"), "d:\\σοφιας\\σ");
    }
}

TEST(DriveRoots, StartWithTheSystemDriveThenCToG) {
    struct Case {
        const char* name;
        std::optional<std::string> system_drive;
        std::vector<std::string> expected;
    } cases[] = {
        {"unset", std::nullopt, {"C:", "D:", "E:", "F:", "G:"}},
        {"lower-case c with a backslash", "c:\\", {"c:", "D:", "E:", "F:", "G:"}},
        {"E: goes first", "E:", {"E:", "C:", "D:", "F:", "G:"}},
        {"every trailing backslash goes", "X:\\\\\\", {"X:", "C:", "D:", "E:", "F:", "G:"}},
        {"a forward slash stays", "C:/", {"C:/", "C:", "D:", "E:", "F:", "G:"}},
        {"blank", " \t", {"C:", "D:", "E:", "F:", "G:"}},
        {"not Unicode", "\xff:", {"C:", "D:", "E:", "F:", "G:"}},
    };
    for (const Case& c : cases) {
        EnvMap env;
        if (c.system_drive) env.set("SystemDrive", *c.system_drive);
        EXPECT_EQ(drive_roots(env, DriveScan::Standard), c.expected) << c.name;
    }
}

class InstallCandidates : public ::testing::Test {
protected:
    TempFolder temp;
    EnvMap env = EnvMap().set("APPDATA", (temp / "appdata").string());
};

TEST_F(InstallCandidates, TypicalWindowsMachineGivesTwentySixFolders) {
    env.set("SystemDrive", "C:")
        .set("ProgramFiles", "C:\\Program Files")
        .set("ProgramFiles(x86)", "C:\\Program Files (x86)")
        .set("LOCALAPPDATA", "C:\\Users\\me\\AppData\\Local");
    std::vector<std::string> expected = folders_on({"C:", "D:", "E:", "F:", "G:"});
    expected.push_back(riot_folder("C:\\Users\\me\\AppData\\Local"));
    EXPECT_EQ(texts(install_candidates(env, DriveScan::Standard)), expected);
}

TEST_F(InstallCandidates, SpellingsOfAListedFolderAreDropped) {
    env.set("ProgramFiles", "c:/program files/")  // "/" for "\", other case, trailing separator
        .set("ProgramFiles(x86)", "C:\\PROGRAM FILES (X86)\\")
        .set("LOCALAPPDATA", "C:/Program Files");  // the same folder once more
    EXPECT_EQ(texts(install_candidates(env, DriveScan::Standard)), folders_on({"C:", "D:", "E:", "F:", "G:"}));
}

TEST_F(InstallCandidates, RememberedInstallLeadsAndIsNotRepeated) {
    std::filesystem::path program_files = temp.folder("pf");
    std::filesystem::path install = temp.folder("pf/Riot Games/League of Legends/Game").parent_path();
    env.set("ProgramFiles", program_files.string() + "/");
    ASSERT_TRUE(save_league_install_dir(env, install.string()).ok());
    std::vector<std::string> expected = {install.string()};
    for (std::string& folder : folders_on({"C:", "D:", "E:", "F:", "G:"})) expected.push_back(std::move(folder));
    EXPECT_EQ(texts(install_candidates(env, DriveScan::Standard)), expected);
}

TEST_F(InstallCandidates, RememberedFolderThatIsNoLongerAnInstallIsLeftOut) {
    ASSERT_TRUE(save_league_install_dir(env, temp.folder("old").string()).ok());
    EXPECT_EQ(install_candidates(env, DriveScan::Standard).size(), 25u);
}

TEST_F(InstallCandidates, ExtendedScanAddsDrivesWhoseRootExists) {
    // On this platform "M:\" is a relative name, so a folder of that name in the working folder
    // stands in for a mounted drive M.
    temp.folder("M:\\");
    temp.folder("s:\\");
    TempWorkingFolder cwd(temp.path());
    env.set("ProgramFiles", "C:\\Program Files").set("SystemDrive", "S:");
    EXPECT_EQ(drive_roots(env, DriveScan::Extended),
              (std::vector<std::string>{"S:", "C:", "D:", "E:", "F:", "G:", "M:"}));
    EXPECT_EQ(drive_roots(env, DriveScan::Standard), (std::vector<std::string>{"S:", "C:", "D:", "E:", "F:", "G:"}));

    std::vector<std::string> expected = folders_on({"S:", "C:", "D:", "E:", "F:", "G:", "M:"});
    EXPECT_EQ(texts(install_candidates(env, DriveScan::Extended)), expected);
}

TEST_F(InstallCandidates, DetectionPrefersTheRememberedFolderThenTheFirstInstallInTheList) {
    std::filesystem::path local_install = temp.folder("local/Riot Games/League of Legends/LeagueClient").parent_path();
    std::filesystem::path pf_install = temp.file("pf/Riot Games/League of Legends/lockfile").parent_path();
    env.set("ProgramFiles", (temp / "pf").string()).set("LOCALAPPDATA", (temp / "local").string());

    auto detected = detect_league_install(env, DriveScan::Standard);
    ASSERT_TRUE(detected);
    EXPECT_EQ(detected->folder, pf_install);
    EXPECT_EQ(detected->source, DetectedInstall::Source::Scan);

    ASSERT_TRUE(save_league_install_dir(env, local_install.string()).ok());
    detected = detect_league_install(env, DriveScan::Standard);
    ASSERT_TRUE(detected);
    EXPECT_EQ(detected->folder, local_install);
    EXPECT_EQ(detected->source, DetectedInstall::Source::Saved);

    EXPECT_FALSE(detect_league_install(EnvMap().set("APPDATA", (temp / "other").string()), DriveScan::Extended));
}

class InstallCommands : public ::testing::Test {
protected:
    TempFolder temp;
    EnvMap env = EnvMap().set("APPDATA", (temp / "appdata").string()).set("ProgramFiles", (temp / "pf").string());
    std::filesystem::path settings = temp / "appdata" / "Dravolin" / "settings.json";
    std::filesystem::path pf_install = temp / "pf" / "Riot Games" / "League of Legends";
    FakeFacilities facilities;

    std::filesystem::path make_install(const std::filesystem::path& folder) {
        temp.file(folder / "LeagueClient.exe");
        return folder;
    }
    static std::string saved_file(const std::filesystem::path& folder) {
        return "{\n  \"league_install_dir\": " + Json(folder.string()).dump() + "\n}";
    }
    void block_settings_folder() { temp.file("appdata/Dravolin", "in the way"); }
};

TEST_F(InstallCommands, NothingFound) {
    EXPECT_EQ(to_json(league_install_status(env)).dump(),
              R"({"found":false,"install_dir":null,"source":"missing",)"
              R"("message":"League of Legends cannot be found in the saved or common install locations."})");
    EXPECT_EQ(to_json(scan_league_install_location(env)).dump(),
              R"({"found":false,"install_dir":null,"source":"missing",)"
              R"("message":"No League install was found in the common locations Dravolin checks."})");
    EXPECT_FALSE(std::filesystem::exists(settings));
}

TEST_F(InstallCommands, StatusRemembersAScannedFolder) {
    make_install(pf_install);
    EXPECT_EQ(to_json(league_install_status(env)),
              Json({{"found", true},
                    {"install_dir", pf_install.string()},
                    {"source", "scan"},
                    {"message", "League of Legends install location identified."}}));
    EXPECT_EQ(file_content(settings), saved_file(pf_install));
}

TEST_F(InstallCommands, StatusWithAValidRememberedFolderDoesNotWrite) {
    std::filesystem::path remembered = make_install(temp / "games" / "LoL");
    const std::string original = R"({"league_install_dir": )" + Json(remembered.string()).dump() + R"(, "x": 1})";
    temp.file(settings, original);
    auto status = league_install_status(env);
    EXPECT_TRUE(status.found);
    EXPECT_EQ(status.source, "saved");
    EXPECT_EQ(status.install_dir, remembered.string());
    EXPECT_EQ(status.message, "League of Legends install location identified.");
    EXPECT_EQ(file_content(settings), original);
}

TEST_F(InstallCommands, StatusIgnoresASaveFailure) {
    make_install(pf_install);
    block_settings_folder();
    auto status = league_install_status(env);
    EXPECT_TRUE(status.found);
    EXPECT_EQ(status.message, "League of Legends install location identified.");
}

TEST_F(InstallCommands, ScanRewritesEvenTheRememberedFolder) {
    std::filesystem::path remembered = make_install(temp / "games" / "LoL");
    temp.file(settings, R"({"league_install_dir": )" + Json(remembered.string()).dump() + R"(, "x": 1})");
    auto status = scan_league_install_location(env);
    EXPECT_EQ(to_json(status), Json({{"found", true},
                                     {"install_dir", remembered.string()},
                                     {"source", "scan"},
                                     {"message", "League of Legends install location identified and saved."}}));
    EXPECT_EQ(file_content(settings), saved_file(remembered));
}

TEST_F(InstallCommands, ScanReportsASaveFailureInItsMessage) {
    make_install(pf_install);
    block_settings_folder();
    auto status = scan_league_install_location(env);
    EXPECT_TRUE(status.found);
    EXPECT_EQ(status.source, "scan");
    EXPECT_EQ(status.message, save_league_install_dir(env, pf_install.string()).error());
    EXPECT_TRUE(status.message.starts_with("Could not create Dravolin settings folder: ")) << status.message;
}

TEST_F(InstallCommands, ChooseCoversEveryOutcome) {
    std::filesystem::path install = make_install(temp / "chosen");
    std::filesystem::path not_install = temp.folder("photos");

    facilities.picked_folder = std::nullopt;
    EXPECT_EQ(to_json(choose_league_install_location(env, facilities)).dump(),
              R"({"found":false,"install_dir":null,"source":"cancelled","message":"No folder was selected."})");
    facilities.picked_folder = "";
    EXPECT_EQ(choose_league_install_location(env, facilities).source, "cancelled");

    facilities.picked_folder = not_install.string();
    EXPECT_EQ(to_json(choose_league_install_location(env, facilities)),
              Json({{"found", false},
                    {"install_dir", not_install.string()},
                    {"source", "manual"},
                    {"message", "That folder does not look like a League of Legends install."}}));
    EXPECT_FALSE(std::filesystem::exists(settings));

    facilities.picked_folder = install.string();
    EXPECT_EQ(to_json(choose_league_install_location(env, facilities)),
              Json({{"found", true},
                    {"install_dir", install.string()},
                    {"source", "manual"},
                    {"message", "League of Legends install location identified and saved."}}));
    EXPECT_EQ(file_content(settings), saved_file(install));

    std::filesystem::remove_all(settings.parent_path());
    block_settings_folder();
    auto failed_save = choose_league_install_location(env, facilities);
    EXPECT_TRUE(failed_save.found);
    EXPECT_EQ(failed_save.install_dir, install.string());
    EXPECT_TRUE(failed_save.message.starts_with("Could not create Dravolin settings folder: ")) << failed_save.message;

    for (const std::string& title : facilities.dialog_titles)
        EXPECT_EQ(title, "Select your League of Legends install folder");
    EXPECT_EQ(facilities.dialog_titles.size(), 5u);
}

}  // namespace
}  // namespace dravolin
