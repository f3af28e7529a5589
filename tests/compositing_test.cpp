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
        RenderingFacts facts;
        bool composite;
    };
    const Case cases[] = {
        {"a GPU render node", {.gpu_render_node = true}, true},
        {"software rendering only", {}, false},
        {"a GPU, but software GL asked for", {.gpu_render_node = true, .software_gl_asked = true}, false},
        // WebDriver's screenshots wait on the compositor.
        {"automated, software only", {.automation = true}, true},
        {"override on, software only", {.compositing_override = "1"}, true},
        {"override off, with a GPU", {.gpu_render_node = true, .compositing_override = "0"}, false},
        {"override off wins over automation", {.automation = true, .compositing_override = "0"}, false},
        {"an unknown override is no override", {.gpu_render_node = true, .compositing_override = "yes"}, true},
        {"an empty override is no override", {.compositing_override = ""}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(use_compositing(c.facts), c.composite) << c.name;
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
