#include <gtest/gtest.h>

#include "opener_policy.h"
#include "support/process_locale.h"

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

TEST(Opener, SchemesAreAsciiWhateverTheProcessLocale) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"MAILTO:x", true},
        {"HTTPS://example.com", true},
        {"TEL:1", true},
        {"MA\xDDLTO:x", false},  // Latin-5's capital dotted I is no ASCII letter
        {"MA\xC4\xB0LTO:x", false},
        {"\xDD:x", false},
    };
    for (const char* locale : {"tr_TR.UTF-8", "tr_TR.ISO-8859-9", "C"}) {
        testing::ProcessLocale in_effect(locale);
        DRAVOLIN_REQUIRE_LOCALE(in_effect);
        for (const Case& c : cases) EXPECT_EQ(opener_scheme_allowed(c.url), c.allowed) << locale << ": " << c.url;
    }
}

}  // namespace
}  // namespace dravolin
