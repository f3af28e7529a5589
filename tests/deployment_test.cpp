#include <gtest/gtest.h>

#include "app_context.h"
#include "deployment.h"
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
