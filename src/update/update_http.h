#pragma once
// The updater's HTTP GETs: the update feed and the package. Only HTTPS reaches another machine;
// plain HTTP is accepted for the loopback address alone, where a local stand-in of the update
// service runs. Answers larger than the caller's limit are cut off with an error rather than read
// into memory without end.

#include <chrono>
#include <cstddef>
#include <string>

#include "support/result.h"

namespace dravolin {

struct HttpAnswer {
    long status = 0;
    std::string body;
};

struct UpdateHttpLimits {
    std::size_t max_bytes;
    std::chrono::seconds connect{15};
    // A transfer slower than this for `stall` is given up on: a large package on a slow line still
    // arrives, a dead connection does not hold the update for ever.
    long min_bytes_per_second = 512;
    std::chrono::seconds stall{60};
};

// Whether the updater may fetch `url`: https, or http to 127.0.0.1, [::1] or localhost.
bool update_url_allowed(const std::string& url);

// One GET. `what` names the thing fetched in messages ("the update feed", "the update package").
Result<HttpAnswer> update_http_get(const std::string& url, const UpdateHttpLimits& limits, const std::string& what);

}  // namespace dravolin
