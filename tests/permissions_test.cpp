#include <gtest/gtest.h>

#include "bridge/permissions.h"

namespace dravolin {
namespace {

TEST(Opener, PassesOnlyWebMailAndPhoneLinks) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/a?b", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true},
        {"tel:+15551234", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"dravolin://localhost/x", false},
        {"ftp://example.com", false},
        {"smb://host/share", false},
        {" https://example.com", false},
        {"example.com", false},
        {"", false},
        {":https", false},
    };
    for (const Case& c : cases) EXPECT_EQ(opener_scheme_allowed(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace dravolin
