#pragma once
// Connects the window's navigation decisions (links, pop-ups, dropped files) to the policy.

#include <webkit2/webkit2.h>

#include <string>
#include <vector>

namespace dravolin::shell {

struct NavigationTarget {
    std::vector<std::string> own_origins;
};

// `target` must outlive the view.
void install_navigation_policy(WebKitWebView* view, NavigationTarget* target);

}  // namespace dravolin::shell
