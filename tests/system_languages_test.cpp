/*
 * Passes made-up environments to system_languages and compares the whole list of tags it returns,
 * order included, with one table row for each environment.
 */
#include <gtest/gtest.h>

#include "support/env_map.h"
#include "system_languages.h"

namespace dravolin {
namespace {

// In these rows LANGUAGE wins over LC_ALL, then LC_MESSAGES, then LANG, and LANGUAGE may hold
// several names separated by colons. Charset and modifier are cut off and repeats dropped:
// zh_CN:zh_CN.UTF-8:zh becomes zh-CN, zh-CN, zh and ends as zh-CN, zh.
TEST(SystemLanguages, FollowTheLocaleVariablesInTheirOrderOfPrecedence) {
    using Tags = std::vector<std::string>;
    struct Case {
        EnvMap env;
        Tags expected;
    } cases[] = {
        {EnvMap(), Tags{}},
        {EnvMap().set("LANG", "fr_FR.UTF-8"), Tags{"fr-FR"}},
        {EnvMap().set("LANG", "de_DE.UTF-8").set("LC_MESSAGES", "es_ES.UTF-8"), Tags{"es-ES"}},
        {EnvMap().set("LANG", "de_DE").set("LC_MESSAGES", "es_ES").set("LC_ALL", "pt_BR.utf8"), Tags{"pt-BR"}},
        {EnvMap().set("LANG", "de_DE").set("LC_ALL", "it_IT").set("LANGUAGE", "ja_JP:ko:en_US"),
         Tags{"ja-JP", "ko", "en-US"}},
        {EnvMap().set("LANG", "de_AT.ISO-8859-15@euro"), Tags{"de-AT"}},
        {EnvMap().set("LANG", "sr_RS@latin"), Tags{"sr-RS"}},
        {EnvMap().set("LANGUAGE", "zh_CN:zh_CN.UTF-8:zh"), Tags{"zh-CN", "zh"}},
        // "C" names no language: the next variable is asked.
        {EnvMap().set("LC_ALL", "C.UTF-8").set("LANG", "ko_KR.UTF-8"), Tags{"ko-KR"}},
        {EnvMap().set("LANGUAGE", ":C:POSIX:").set("LANG", "ko_KR"), Tags{"ko-KR"}},
        {EnvMap().set("LANG", "POSIX"), Tags{}},
        // Names that are no language tag are left out rather than handed to the page.
        {EnvMap().set("LANGUAGE", "fr_FR;drop:en\"x:1a:es_MX"), Tags{"es-MX"}},
    };
    for (const Case& c : cases) EXPECT_EQ(system_languages(c.env), c.expected);
}

}  // namespace
}  // namespace dravolin
