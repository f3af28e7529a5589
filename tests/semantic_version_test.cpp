#include <gtest/gtest.h>

#include "update/semantic_version.h"

namespace dravolin {
namespace {

int order(const char* a, const char* b) {
    auto left = parse_semantic_version(a);
    auto right = parse_semantic_version(b);
    if (!left || !right) throw std::invalid_argument(std::string("not a version: ") + (left ? b : a));
    auto result = compare_versions(*left, *right);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

TEST(SemanticVersion, OrdersReleasesAndPrereleases) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"0.5.5", "0.5.5", 0},
        {"0.5.6", "0.5.5", 1},
        {"0.5.10", "0.5.9", 1},  // numbers, not text
        {"0.10.0", "0.9.99", 1},
        {"1.0.0", "0.99.99", 1},
        {"v0.5.6", "0.5.6", 0},
        {"1.0.0+build.7", "1.0.0", 0},  // build metadata has no precedence
        {"1.0.0-alpha", "1.0.0", -1},
        {"1.0.0-alpha", "1.0.0-alpha.1", -1},
        {"1.0.0-alpha.1", "1.0.0-alpha.beta", -1},  // numeric below alphanumeric
        {"1.0.0-beta.2", "1.0.0-beta.11", -1},
        {"1.0.0-beta.11", "1.0.0-rc.1", -1},
        {"1.0.0-rc.1", "0.9.9", 1},
        {"18446744073709551615.0.0", "18446744073709551614.9.9", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(order(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(order(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST(SemanticVersion, RefusesWhatIsNoVersion) {
    for (const char* text : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.02.3", "1.2.3-", "1.2.3-01", "1.2.3-a..b",
                             "1.2.3+", "1.2.x", "-1.2.3", " 1.2.3", "1.2.3 ", "18446744073709551616.0.0", "V1.2.3"})
        EXPECT_FALSE(parse_semantic_version(text).has_value()) << '"' << text << '"';
}

}  // namespace
}  // namespace dravolin
