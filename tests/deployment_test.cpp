#include <gtest/gtest.h>

#include <map>

#include "app_context.h"
#include "deployment.h"

namespace dravolin {
namespace {

EnvLookup fake_env(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(Deployment, EnvironmentOverridesTheCommittedDefaults) {
    Json defaults = deployment_settings(fake_env({}));
    EXPECT_EQ(defaults["ddragonUrl"], "https://ddragon.leagueoflegends.com");
    EXPECT_EQ(defaults["cdragonUrl"], "https://raw.communitydragon.org");

    Json local = deployment_settings(fake_env({{"DRAVOLIN_DDRAGON_URL", "http://127.0.0.1:9000/ddragon"},
                                               {"DRAVOLIN_CLOUD_URL", "http://127.0.0.1:9100"},
                                               {"DRAVOLIN_UNRELATED", "x"}}));
    EXPECT_EQ(local["ddragonUrl"], "http://127.0.0.1:9000/ddragon");
    EXPECT_EQ(local["cloudUrl"], "http://127.0.0.1:9100");
    EXPECT_EQ(local["cdragonUrl"], defaults["cdragonUrl"]);
    EXPECT_EQ(local["updateUrl"], defaults["updateUrl"]);
    EXPECT_FALSE(local.contains("DRAVOLIN_UNRELATED"));
}

TEST(AppContext, LocalDataFolderAndAutomationComeFromTheEnvironment) {
    EXPECT_EQ(local_data_dir(fake_env({{"LOCALAPPDATA", "/tmp/local"}})), "/tmp/local");
    EXPECT_FALSE(local_data_dir(fake_env({})).empty());

    const AssetTable no_files({});
    EXPECT_FALSE(build_app_context(no_files, fake_env({})).automation);
    EXPECT_FALSE(build_app_context(no_files, fake_env({{"DRAVOLIN_AUTOMATION", "yes"}})).automation);
    AppContext automated = build_app_context(no_files, fake_env({{"DRAVOLIN_AUTOMATION", "1"}}));
    EXPECT_TRUE(automated.automation);
    EXPECT_TRUE(automated.data_dir.ends_with("/com.dravolin.desktop"));
}

}  // namespace
}  // namespace dravolin
