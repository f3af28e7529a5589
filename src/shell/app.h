#pragma once
#include "app_context.h"

namespace dravolin::shell {

// Opens the main window on the interface and runs the event loop until it closes. Returns the
// process exit code; a shell that cannot start prints why and returns non-zero.
int run(AppContext& context);

}  // namespace dravolin::shell
