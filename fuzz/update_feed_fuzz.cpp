// The update feed's answer as any bytes, under a 200 and a 204 status: reading it never crashes,
// and a release is only ever offered from a 200 answer and is newer than the running build.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "update/semantic_version.h"
#include "update/update_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    for (const long status : {200L, 204L}) {
        auto release = dravolin::read_update_answer(dravolin::HttpAnswer{status, body}, "0.5.5");
        if (!release || !*release) continue;
        const dravolin::UpdateRelease& offered = **release;
        if (status != 200) std::abort();
        const auto version = dravolin::parse_semantic_version(offered.version);
        const auto running = dravolin::parse_semantic_version("0.5.5");
        if (!version || dravolin::compare_versions(*version, *running) <= 0) std::abort();
    }
    // The version rule alone, on the same bytes.
    if (auto version = dravolin::parse_semantic_version(body)) (void)dravolin::compare_versions(*version, *version);
    return 0;
}
