#include "environment_check.h"

#include <memory>
#include <mutex>
#include <set>

#include "support/path_text.h"

namespace dravolin {

namespace {

bool is_endpoint_variable(std::string_view name) {
    return name == "DRAVOLIN_DDRAGON_URL" || name == "DRAVOLIN_CDRAGON_URL" || name == "DRAVOLIN_CLOUD_URL" ||
           name == "DRAVOLIN_UPDATE_URL";
}

bool starts_with_ascii_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool web_address(std::string_view value) {
    if (!starts_with_ascii_nocase(value, "http://") && !starts_with_ascii_nocase(value, "https://")) return false;
    for (const char c : value)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // spaces and control characters
    return true;
}

struct Reported {
    std::mutex mutex;
    std::set<std::string> names;
};

}  // namespace

std::optional<std::string> environment_value_problem(std::string_view name, std::string_view value) {
    if (!is_valid_utf8(value)) return "its value is not valid UTF-8";
    if (is_endpoint_variable(name) && !web_address(value)) return "its value is not an http or https address";
    return std::nullopt;
}

EnvLookup checked_environment(EnvLookup raw, std::function<void(const std::string&)> report) {
    auto reported = std::make_shared<Reported>();
    return
        [raw = std::move(raw), report = std::move(report), reported](const char* name) -> std::optional<std::string> {
            std::optional<std::string> value = raw(name);
            if (!value) return value;
            const std::optional<std::string> problem = environment_value_problem(name, *value);
            if (!problem) return value;
            bool first = false;
            {
                std::lock_guard lock(reported->mutex);
                first = reported->names.insert(name).second;
            }
            if (first) report(std::string(name) + " is ignored: " + *problem + ".");
            return std::nullopt;
        };
}

}  // namespace dravolin
