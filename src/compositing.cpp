/*
 * Gathers facts about the machine and the run, then decides from those alone whether the web view
 * composites. The decision reads neither the environment nor the disk, so equal facts give equal
 * answers.
 */
#include "compositing.h"

#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace dravolin {

bool use_compositing(const RenderingFacts& facts) {
    // The order is the precedence. An override that is neither "1" nor "0" decides nothing and
    // falls through to the rules below.
    if (facts.compositing_override == "1") return true;
    if (facts.compositing_override == "0") return false;
    if (facts.automation) return true;
    return facts.gpu_render_node && !facts.software_gl_asked;
}

namespace {

bool gpu_render_node_present() {
    std::error_code error;
    // The error_code overloads keep a missing or unreadable /dev/dri from throwing: the loop ends
    // and the answer is false.
    for (std::filesystem::directory_iterator it("/dev/dri", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (std::string_view(name).starts_with("renderD") && ::access(it->path().c_str(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace

RenderingFacts rendering_facts(const EnvLookup& env, bool automation) {
    const std::optional<std::string> software = env("LIBGL_ALWAYS_SOFTWARE");
    return RenderingFacts{
        .gpu_render_node = gpu_render_node_present(),
        .software_gl_asked = software.has_value() && !software->empty() && *software != "0",
        .automation = automation,
        .compositing_override = env("DRAVOLIN_COMPOSITING"),
    };
}

}  // namespace dravolin
