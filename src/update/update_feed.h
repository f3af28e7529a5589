#pragma once
// The update feed: where the updater asks, and how its answer reads. The feed answers 204 when the
// caller is current, else one release {version, pub_date, notes, url, signature} (the signature is
// the Base64 of the package's minisign signature file).

#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"
#include "update/update_http.h"

namespace dravolin {

struct UpdateRelease {
    std::string version;
    std::optional<std::string> date;  // pub_date as the feed gives it (RFC 3339)
    std::string notes;
    std::string url;
    std::string signature;
};

// The endpoint with {{target}}, {{arch}} and {{current_version}} replaced by the URL-encoded values.
std::string fill_update_endpoint(std::string endpoint, std::string_view target, std::string_view arch,
                                 std::string_view current_version);

// What the feed's answer means for `current_version`: nullopt when there is nothing newer (204,
// or a release that is not newer), the release otherwise; a message when the answer is unusable.
Result<std::optional<UpdateRelease>> read_update_answer(const HttpAnswer& answer, std::string_view current_version);

}  // namespace dravolin
