// Leaks the LeakSanitizer of the sanitizer build must not report: they are not ours.

extern "C" const char* __lsan_default_suppressions() {
    // glibc keeps the locale search path it parsed from LOCPATH (the tests' generated locales)
    // for the life of the process.
    return "leak:__argz_add_sep\n";
}
