#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "asset_scope.h"
#include "config.h"
#include "support/env_map.h"
#include "support/temp_folder.h"

namespace dravolin {
namespace {

namespace fs = std::filesystem;

// A machine whose local application data holds a League install, with files and links around it.
class AssetScopeOnDisk : public ::testing::Test {
protected:
    AssetScopeOnDisk() {
        temp.file(league / "Game" / "DATA" / "x.jpg", "art");
        temp.file(league / "x.png", "art");
        temp.folder(league / "Game" / "empty folder");
        temp.file(local / "Riot Games" / "secret.txt", "secret");
        temp.file("outside/secret.txt", "secret");
        temp.folder("outside/folder");
        temp.file("outside/folder/secret.txt", "secret");
        temp.file(local / "Riot Games" / "League of Legends Extra" / "x.jpg", "sibling");
        // On this platform "\" is an ordinary character: this is one file name beside the scope.
        temp.file(local / "Riot Games\\League of Legends\\x.png", "beside");
        fs::create_symlink(temp / "outside/secret.txt", temp / league / "linked-file.png");
        fs::create_symlink(temp / "outside/folder", temp / league / "linked-folder");
        fs::create_symlink(temp / league / "x.png", temp / league / "Game" / "inside-link.png");
        fs::create_symlink(temp / local, temp / "linked-local");
    }

    AssetScope scope_for(const fs::path& local_data) const {
        return AssetScope(app_config(EnvMap()).asset_scope_patterns, local_data.string());
    }

    TempFolder temp;
    const fs::path local = "local";
    const fs::path league = local / "Riot Games" / "League of Legends";
};

TEST_F(AssetScopeOnDisk, ServesOnlyRegularFilesWhoseRealPathIsInsideTheLeagueFolder) {
    const AssetScope scope = scope_for(temp / local);
    const std::string root = (temp / league).string();
    struct Case {
        std::string path;
        bool allowed;
    } cases[] = {
        {root + "/Game/DATA/x.jpg", true},
        {root + "/x.png", true},
        {root + "//Game/./DATA/x.jpg", true},
        {root + "/Game/../x.png", true},              // resolves inside
        {root + "/Game/inside-link.png", true},       // a link that stays inside
        {root + "/linked-file.png", false},           // a link to a file outside
        {root + "/linked-folder/secret.txt", false},  // a file inside a linked folder outside
        {root + "/../secret.txt", false},
        {root + "/../League of Legends Extra/x.jpg", false},
        {(temp / local / "Riot Games\\League of Legends\\x.png").string(), false},
        {root, false},                         // the folder itself
        {root + "/Game/empty folder", false},  // not a file
        {root + "/missing.jpg", false},
        {"C:\\Riot Games\\League of Legends\\x.jpg", false},  // no drive letters on this platform
        {"C:/Riot Games/League of Legends/x.jpg", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(scope.allows(c.path), c.allowed) << c.path;
}

TEST_F(AssetScopeOnDisk, FolderReachedThroughALinkIsTheSameScope) {
    const AssetScope scope = scope_for(temp / "linked-local");
    EXPECT_TRUE(scope.allows((temp / league / "x.png").string()));
    EXPECT_TRUE(scope.allows((temp / "linked-local/Riot Games/League of Legends/x.png").string()));
    EXPECT_FALSE(scope.allows((temp / "linked-local/Riot Games/League of Legends/linked-file.png").string()));
}

TEST_F(AssetScopeOnDisk, RefusesAFifoInsideTheScopeWithoutWaitingForAWriter) {
    // Opened the ordinary way, a FIFO without a writer blocks the opener, and that is the
    // window's thread. (Before the fix this test never returned.)
    const fs::path fifo = temp / league / "Game" / "DATA" / "pipe.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const AssetScope scope = scope_for(temp / local);
    EXPECT_FALSE(scope.allows(fifo.string()));
    EXPECT_FALSE(scope.allows("/dev/zero"));
}

TEST_F(AssetScopeOnDisk, OpensTheFileItChecked) {
    const AssetScope scope = scope_for(temp / local);
    auto opened = scope.open((temp / league / "Game/DATA/x.jpg").string());
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->size, 3u);
    char buffer[8] = {};
    EXPECT_EQ(::read(opened->fd.get(), buffer, sizeof buffer), 3);
    EXPECT_EQ(std::string(buffer), "art");
}

TEST(AssetScope, LocalDataPatternMatchesNothingWithoutTheFolder) {
    AssetScope scope({"$LOCALDATA/Riot Games/League of Legends/**"}, "");
    EXPECT_FALSE(scope.allows("/Riot Games/League of Legends/x.jpg"));
    EXPECT_FALSE(scope.allows("Riot Games/League of Legends/x.jpg"));
}

}  // namespace
}  // namespace dravolin
