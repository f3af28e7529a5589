// The deployment and system-language variables as any bytes: the checked environment, the
// deployment settings the page receives and the language list never crash, the settings always
// make JSON text, and each language is a plain tag.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "environment_check.h"
#include "system_languages.h"

namespace {

constexpr const char* kVariables[] = {"DRAVOLIN_DDRAGON_URL",
                                      "DRAVOLIN_CDRAGON_URL",
                                      "DRAVOLIN_CLOUD_URL",
                                      "DRAVOLIN_UPDATE_URL",
                                      "LANGUAGE",
                                      "LC_ALL",
                                      "LC_MESSAGES",
                                      "LANG"};

bool plain_tag(const std::string& tag) {
    if (tag.empty() || tag.front() == '-') return false;
    for (const char c : tag)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One value per variable, separated by NUL bytes (which no environment value can hold).
    std::map<std::string, std::string> values;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* name : kVariables) {
        const auto end = rest.find('\0');
        if (!rest.empty()) values[name] = std::string(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const dravolin::EnvLookup raw = [&values](const char* name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end() || found->second.empty()) return std::nullopt;
        return found->second;
    };
    const dravolin::EnvLookup env = dravolin::checked_environment(raw, [](const std::string&) {});

    const dravolin::Json settings = dravolin::deployment_settings(env);
    (void)settings.dump(-1, ' ', true);  // throws (and so aborts) on text that is no UTF-8
    for (const std::string& tag : dravolin::system_languages(env))
        if (!plain_tag(tag)) std::abort();
    for (const std::string& tag : dravolin::system_languages(raw))
        if (!plain_tag(tag)) std::abort();
    return 0;
}
