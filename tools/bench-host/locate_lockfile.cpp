// Times locate_lcu_lockfile on a machine with no League client: the search the status poll runs
// every five seconds. Prints the median and spread in microseconds. With --once it runs a single
// search between two marker probes, so that a system-call trace can count its file-system queries.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "deployment.h"
#include "league/lockfile.h"

using dravolin::locate_lcu_lockfile;

int main(int argc, char** argv) {
    const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    const dravolin::EnvLookup env = dravolin::process_env;
    if (once) {
        (void)locate_lcu_lockfile(env);  // warm-up outside the markers
        ::access("/dravolin-bench-begin", F_OK);
        auto result = locate_lcu_lockfile(env);
        ::access("/dravolin-bench-end", F_OK);
        return result.ok() ? 1 : 0;
    }
    constexpr int kRuns = 2000;
    std::vector<double> micros;
    micros.reserve(kRuns);
    for (int i = 0; i < kRuns + 100; ++i) {
        auto start = std::chrono::steady_clock::now();
        auto result = locate_lcu_lockfile(env);
        auto elapsed = std::chrono::steady_clock::now() - start;
        if (result.ok()) {
            std::fprintf(stderr, "a lockfile was found; run this without a League client\n");
            return 1;
        }
        if (i >= 100) micros.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("locate_lcu_lockfile, no client: median %.1f us, p10 %.1f us, p90 %.1f us (%d runs)\n",
                micros[kRuns / 2], micros[kRuns / 10], micros[kRuns * 9 / 10], kRuns);
    return 0;
}
