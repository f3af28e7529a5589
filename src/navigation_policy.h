#pragma once
// What happens when the page tries to go somewhere: the interface stays on its own origin, and
// links the user follows to the web, mail or phone go to the system's default handler instead of
// replacing the interface.

#include <string>
#include <string_view>
#include <vector>

namespace dravolin {

enum class NavigationVerdict { Allow, OpenExternally, Refuse };

struct NavigationRequest {
    std::string_view uri;
    bool new_window;    // target=_blank, window.open, Ctrl/Shift-click
    bool user_gesture;  // started by a click or key press
};

// `own_origins`: origins whose pages the window may show ("dravolin://localhost", the dev server).
NavigationVerdict decide_navigation(const NavigationRequest& request, const std::vector<std::string>& own_origins);

}  // namespace dravolin
