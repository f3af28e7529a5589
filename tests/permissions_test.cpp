#include <gtest/gtest.h>

#include "config.h"
#include "permissions.h"

namespace dravolin {
namespace {

TEST(AssetScope, AllowsOnlyFilesBelowTheFourLeagueFolders) {
    AssetScope scope(app_config().asset_scope_patterns, "/home/ana/.local/share");
    struct Case {
        const char* path;
        bool allowed;
    } cases[] = {
        {R"(C:\Riot Games\League of Legends\Game\DATA\x.jpg)", true},
        {"C:/Riot Games/League of Legends/Game/x.jpg", true},
        {R"(c:\Riot Games\League of Legends\x.png)", true},  // drive letters ignore case
        {R"(C:\Riot Games\League of Legends\\\nested\.\x.png)", true},
        {R"(C:\Program Files\Riot Games\League of Legends\a\b.jpg)", true},
        {R"(C:\Program Files (x86)\Riot Games\League of Legends\a.jpg)", true},
        {"/home/ana/.local/share/Riot Games/League of Legends/Game/a.jpg", true},
        {R"(D:\Riot Games\League of Legends\Game\x.jpg)", false},  // another drive
        {R"(C:\Riot Games\League of Legends)", false},             // the folder itself
        {R"(C:\Riot Games\League of Legends Extra\x.jpg)", false}, // a sibling sharing the prefix
        {R"(C:\Riot Games\League of Legends\..\secret.txt)", false},
        {R"(C:\Riot Games\League of Legends\Game\..\..\x)", false},
        {"/home/ana/.local/share/Riot Games/League of Legends/../../.ssh/id_rsa", false},
        {"/home/ana/.local/share/other/x.jpg", false},
        {R"(C:\Program Files\Other\x.jpg)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(scope.allows(c.path), c.allowed) << c.path;
}

TEST(AssetScope, LocalDataPatternMatchesNothingWithoutTheFolder) {
    AssetScope scope({"$LOCALDATA/Riot Games/League of Legends/**"}, "");
    EXPECT_FALSE(scope.allows("/Riot Games/League of Legends/x.jpg"));
    EXPECT_FALSE(scope.allows("Riot Games/League of Legends/x.jpg"));
}

TEST(Opener, PassesOnlyWebMailAndPhoneLinks) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/a?b", true}, {"http://example.com", true}, {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true}, {"tel:+15551234", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"dravolin://localhost/x", false},
        {"ftp://example.com", false}, {"smb://host/share", false}, {" https://example.com", false},
        {"example.com", false}, {"", false}, {":https", false},
    };
    for (const Case& c : cases) EXPECT_EQ(opener_scheme_allowed(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace dravolin
