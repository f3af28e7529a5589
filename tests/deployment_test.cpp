#include <gtest/gtest.h>

#include "app_context.h"
#include "deployment.h"
#include "environment_check.h"
#include "support/env_map.h"

namespace dravolin {
namespace {

TEST(Deployment, EnvironmentOverridesTheCommittedDefaults) {
    Json defaults = deployment_settings(EnvMap());
    EXPECT_EQ(defaults["ddragonUrl"], "https://ddragon.leagueoflegends.com");
    EXPECT_EQ(defaults["cdragonUrl"], "https://raw.communitydragon.org");

    Json local = deployment_settings(EnvMap()
                                         .set("DRAVOLIN_DDRAGON_URL", "http://127.0.0.1:9000/ddragon")
                                         .set("DRAVOLIN_CLOUD_URL", "http://127.0.0.1:9100")
                                         .set("DRAVOLIN_UNRELATED", "x"));
    EXPECT_EQ(local["ddragonUrl"], "http://127.0.0.1:9000/ddragon");
    EXPECT_EQ(local["cloudUrl"], "http://127.0.0.1:9100");
    EXPECT_EQ(local["cdragonUrl"], defaults["cdragonUrl"]);
    EXPECT_EQ(local["updateUrl"], defaults["updateUrl"]);
    EXPECT_FALSE(local.contains("DRAVOLIN_UNRELATED"));
}

TEST(CheckedEnvironment, RefusedValuesAreReportedOnceAndReadAsUnset) {
    struct Case {
        const char* name;
        const char* value;
        bool used;
    } cases[] = {
        {"DRAVOLIN_CDRAGON_URL", "http://x/\xff", false},
        {"DRAVOLIN_CDRAGON_URL", "http://127.0.0.1:9001/cdragon", true},
        {"DRAVOLIN_DDRAGON_URL", "HTTPS://127.0.0.1:9000/ddragon", true},
        {"DRAVOLIN_CLOUD_URL", "http://127.0.0.1/?project=demo&auth=1&functions=2&firestore=3", true},
        {"DRAVOLIN_UPDATE_URL", "file:///etc/passwd", false},
        {"DRAVOLIN_UPDATE_URL", "javascript:alert(1)", false},
        {"DRAVOLIN_CLOUD_URL", "http://127.0.0.1/\n<script>", false},
        {"DRAVOLIN_LCU_LOCKFILE", "/tmp/\xc3(lockfile", false},
        {"DRAVOLIN_LCU_LOCKFILE",
         "/tmp/l\xc3\xb6"
         "ckfile",
         true},
        {"LANGUAGE", "de_DE\xff", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> reports;
        const EnvLookup env = checked_environment(EnvMap().set(c.name, c.value),
                                                  [&](const std::string& text) { reports.push_back(text); });
        const EnvLookup copy = env;
        for (int read = 0; read < 3; ++read) {
            EXPECT_EQ(env(c.name), c.used ? std::optional<std::string>(c.value) : std::nullopt) << c.name << c.value;
            (void)copy(c.name);
        }
        EXPECT_EQ(reports.size(), c.used ? 0u : 1u) << c.name << " " << c.value;
        if (!reports.empty()) {
            EXPECT_TRUE(reports[0].starts_with(std::string(c.name) + " is ignored: ")) << reports[0];
        }
    }
}

TEST(CheckedEnvironment, AnEndpointThatIsNoUtf8LeavesTheDefaultAndTheBridgeScriptBuilds) {
    const EnvLookup env = checked_environment(EnvMap().set("DRAVOLIN_CDRAGON_URL", "http://x/\xff"), [](auto&) {});
    const Json settings = deployment_settings(env);
    EXPECT_EQ(settings["cdragonUrl"], "https://raw.communitydragon.org");
    EXPECT_NO_THROW((void)settings.dump(-1, ' ', true));
}

TEST(AppContext, LocalDataFolderAndAutomationComeFromTheEnvironment) {
    EXPECT_EQ(local_data_dir(EnvMap().set("LOCALAPPDATA", "/tmp/local")), "/tmp/local");
    EXPECT_FALSE(local_data_dir(EnvMap()).empty());

    const AssetTable no_files({});
    EXPECT_FALSE(build_app_context(no_files, EnvMap()).automation);
    EXPECT_FALSE(build_app_context(no_files, EnvMap().set("DRAVOLIN_AUTOMATION", "yes")).automation);
    AppContext automated = build_app_context(no_files, EnvMap().set("DRAVOLIN_AUTOMATION", "1"));
    EXPECT_TRUE(automated.automation);
    EXPECT_TRUE(automated.data_dir.ends_with("/com.dravolin.desktop"));
}

}  // namespace
}  // namespace dravolin
