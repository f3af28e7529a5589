#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "compositing.h"
#include "support/env_map.h"

namespace dravolin {
namespace {

TEST(UseCompositing, OnlyWhereItCanBeAcceleratedUnlessAutomatedOrOverridden) {
    struct Case {
        const char* name;
        bool gpu;
        bool software_gl;
        bool automation;
        std::optional<std::string> override_value;
        bool composite;
    };
    const Case cases[] = {
        {"a GPU render node", true, false, false, std::nullopt, true},
        {"software rendering only", false, false, false, std::nullopt, false},
        {"a GPU, but software GL asked for", true, true, false, std::nullopt, false},
        // WebDriver's screenshots wait on the compositor.
        {"automated, software only", false, false, true, std::nullopt, true},
        {"override on, software only", false, false, false, "1", true},
        {"override off, with a GPU", true, false, false, "0", false},
        {"override off wins over automation", false, false, true, "0", false},
        {"an unknown override is no override", true, false, false, "yes", true},
        {"an empty override is no override", false, false, false, "", false},
    };
    for (const Case& c : cases) {
        const RenderingFacts facts{c.gpu, c.software_gl, c.automation, c.override_value};
        EXPECT_EQ(use_compositing(facts), c.composite) << c.name;
    }
}

TEST(RenderingFacts, ReadTheOverrideAndTheSoftwareGlSwitch) {
    struct Case {
        std::optional<std::string> software;
        bool asked;
    };
    const Case cases[] = {{std::nullopt, false}, {"1", true}, {"true", true}, {"0", false}, {"", false}};
    for (const Case& c : cases) {
        EnvMap env;
        env.set("DRAVOLIN_COMPOSITING", "0");
        if (c.software) env.set("LIBGL_ALWAYS_SOFTWARE", *c.software);
        const RenderingFacts facts = rendering_facts(env, /*automation=*/true);
        EXPECT_EQ(facts.software_gl_asked, c.asked) << c.software.value_or("(unset)");
        EXPECT_EQ(facts.compositing_override, "0");
        EXPECT_TRUE(facts.automation);
    }
}

}  // namespace
}  // namespace dravolin
