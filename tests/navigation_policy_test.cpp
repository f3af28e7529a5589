#include <gtest/gtest.h>

#include "navigation_policy.h"

namespace dravolin {
namespace {

TEST(NavigationPolicy, KeepsTheInterfaceAndSendsChosenLinksOut) {
    const std::vector<std::string> origins = {"dravolin://localhost"};
    using V = NavigationVerdict;
    struct Case {
        const char* uri;
        bool new_window, gesture;
        V verdict;
    } cases[] = {
        {"dravolin://localhost/index.html", false, false, V::Allow},  // the initial load
        {"dravolin://localhost/index.html#x", false, true, V::Allow},
        {"about:blank", false, false, V::Allow},
        {"dravolin://localhost.evil.example/x", false, true, V::Refuse},
        {"https://example.com/", true, true, V::OpenExternally},   // target=_blank click
        {"https://example.com/", false, true, V::OpenExternally},  // same-window click never replaces the app
        {"mailto:team@example.com", false, true, V::OpenExternally},
        {"tel:+15551234", true, true, V::OpenExternally},
        {"https://example.com/", false, false, V::Refuse},  // script redirect without a click
        {"https://example.com/", true, false, V::Refuse},   // pop-up without a click
        {"file:///etc/passwd", false, true, V::Refuse},     // dropped files and file links stay out
        {"file:///etc/passwd", true, true, V::Refuse},
        {"dravolin://localhost/index.html", true, true, V::Refuse},  // no second window
        {"javascript:alert(1)", true, true, V::Refuse},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decide_navigation({c.uri, c.new_window, c.gesture}, origins), c.verdict) << c.uri;
}

TEST(NavigationPolicy, DevelopmentServerCountsAsOwnOriginOnlyWhenListed) {
    const NavigationRequest dev{"http://127.0.0.1:1420/", false, false};
    EXPECT_EQ(decide_navigation(dev, {"dravolin://localhost"}), NavigationVerdict::Refuse);
    EXPECT_EQ(decide_navigation(dev, {"dravolin://localhost", "http://127.0.0.1:1420"}), NavigationVerdict::Allow);
}

}  // namespace
}  // namespace dravolin
