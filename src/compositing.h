#pragma once
// Whether the web view composites its page in layers (accelerated compositing).
//
// On a machine that renders in software only (no GPU render node, or software GL asked for),
// compositing buys nothing: every layer is drawn by the CPU and then composited by the CPU, and
// compiling the compositor's shaders in software adds about 0.4 s of CPU to each start. There the
// view draws the page directly. WebDriver's screenshots wait on the compositor, so automated runs
// keep it, and DRAVOLIN_COMPOSITING ("1" on, "0" off) decides over everything else.

#include <optional>
#include <string>

#include "deployment.h"

namespace dravolin {

struct RenderingFacts {
    bool gpu_render_node = false;    // a /dev/dri/renderD* node this user may open
    bool software_gl_asked = false;  // LIBGL_ALWAYS_SOFTWARE is set to something other than "0"
    bool automation = false;
    std::optional<std::string> compositing_override;  // DRAVOLIN_COMPOSITING
};

// True when the view should composite (WebKit's own choice), false to turn compositing off.
bool use_compositing(const RenderingFacts& facts);

// The facts of this machine and run.
RenderingFacts rendering_facts(const EnvLookup& env, bool automation);

}  // namespace dravolin
