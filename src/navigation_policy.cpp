#include "navigation_policy.h"

#include "opener_policy.h"

namespace dravolin {

namespace {

bool on_origin(std::string_view uri, const std::string& origin) {
    return uri == origin || (uri.starts_with(origin) && uri.size() > origin.size() &&
                             (uri[origin.size()] == '/' || uri[origin.size()] == '?' || uri[origin.size()] == '#'));
}

}  // namespace

NavigationVerdict decide_navigation(const NavigationRequest& request, const std::vector<std::string>& own_origins) {
    if (!request.new_window) {
        if (request.uri == "about:blank") return NavigationVerdict::Allow;
        for (const std::string& origin : own_origins)
            if (on_origin(request.uri, origin)) return NavigationVerdict::Allow;
    }
    // Anything else would leave the interface (and hand a foreign page the command bridge): only a
    // link the user chose, with a scheme the opener accepts, goes out, to the default handler.
    if (request.user_gesture && opener_scheme_allowed(request.uri)) return NavigationVerdict::OpenExternally;
    return NavigationVerdict::Refuse;
}

}  // namespace dravolin
