#include "lib.h"

#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "app_context.h"
#include "environment_check.h"
#include "shell/app.h"
#include "support/heap_reuse.h"
#include "update/executable_swap.h"

namespace dravolin {

namespace {

constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;

struct ContextBuild {
    std::optional<AppContext> context;
    std::string error;
};

// The host keeps no log; a setting it ignores is said once on standard error.
void report_ignored_setting(const std::string& sentence) { std::fprintf(stderr, "Dravolin: %s\n", sentence.c_str()); }

void* build_context(void* data) {
    auto* build = static_cast<ContextBuild*>(data);
    try {
        build->context.emplace(
            build_app_context(embedded_interface(), checked_environment(process_env, report_ignored_setting)));
    } catch (const std::exception& error) {
        build->error = error.what();
    }
    return nullptr;
}

// The application context is assembled on a thread of its own with a generous stack, and start-up
// waits for it.
std::optional<AppContext> build_context_on_large_stack(std::string& error) {
    ContextBuild build;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int status = pthread_attr_setstacksize(&attributes, kContextThreadStack);
    pthread_t thread;
    if (status == 0) status = pthread_create(&thread, &attributes, build_context, &build);
    pthread_attr_destroy(&attributes);
    if (status != 0) {
        error = std::string("could not create the start-up thread: ") + std::strerror(status);
        return std::nullopt;
    }
    pthread_join(thread, nullptr);
    if (!build.context) error = build.error.empty() ? "the application context could not be built" : build.error;
    return std::move(build.context);
}

}  // namespace

int run() {
    // Before any thread starts, so that every worker's heap follows the same rule.
    keep_large_blocks_for_reuse();
    std::string error;
    std::optional<AppContext> context = build_context_on_large_stack(error);
    if (!context) {
        std::fprintf(stderr, "Dravolin could not start: %s\n", error.c_str());
        return 1;
    }
    // An update killed half-way leaves its temporary program beside this one; nothing else would
    // ever remove it.
    if (auto executable = running_executable()) remove_abandoned_install_files(*executable);
    return shell::run(*context);
}

}  // namespace dravolin
