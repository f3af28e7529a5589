#pragma once
// Switches the whole process to a locale for one test, as GTK does for the app from the user's
// environment, and back when the test ends. The Turkish locales come from the build folder (see
// tests/CMakeLists.txt), so the tests that need them run however the test binary is started.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace dravolin::testing {

class ProcessLocale {
public:
    explicit ProcessLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
#ifdef DRAVOLIN_TEST_LOCALES
        // glibc reads the search path at each setlocale.
        ::setenv("LOCPATH", DRAVOLIN_TEST_LOCALES, 1);
#endif
        applied_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    bool applied() const { return applied_; }

private:
    std::string previous_;
    bool applied_ = false;
};

// Expands to the start of a test body that needs `name`: fails when the build generated the
// locale but it cannot be applied, skips only on a machine without locale sources at all.
#ifdef DRAVOLIN_TEST_LOCALES
#define DRAVOLIN_REQUIRE_LOCALE(guard) ASSERT_TRUE((guard).applied()) << "the generated test locale was not found"
#else
#define DRAVOLIN_REQUIRE_LOCALE(guard) \
    if (!(guard).applied()) GTEST_SKIP() << "no locale sources on this machine (Debian's locales package)"
#endif

}  // namespace dravolin::testing
