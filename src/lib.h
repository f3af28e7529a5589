#pragma once

namespace dravolin {

// Starts Dravolin and returns when its window has closed; the process exit code.
int run();

}  // namespace dravolin
