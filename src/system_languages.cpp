#include "system_languages.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace dravolin {

namespace {

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// "fr_FR.UTF-8@euro" -> "fr-FR"; nothing for "C", "POSIX" or a name that is no language tag.
std::optional<std::string> language_tag(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX" || !ascii_letter(locale.front())) return std::nullopt;
    std::string tag;
    for (const char c : locale) {
        if (c == '_' || c == '-')
            tag.push_back('-');
        else if (ascii_letter(c) || ascii_digit(c))
            tag.push_back(c);
        else
            return std::nullopt;
    }
    return tag;
}

std::vector<std::string> tags_of(std::string_view value) {
    std::vector<std::string> tags;
    while (true) {
        const std::size_t colon = value.find(':');
        if (auto tag = language_tag(value.substr(0, colon));
            tag && std::find(tags.begin(), tags.end(), *tag) == tags.end())
            tags.push_back(std::move(*tag));
        if (colon == std::string_view::npos) return tags;
        value.remove_prefix(colon + 1);
    }
}

}  // namespace

std::vector<std::string> system_languages(const EnvLookup& env) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = env(variable)) {
            std::vector<std::string> tags = tags_of(*value);
            if (!tags.empty()) return tags;
        }
    }
    return {};
}

}  // namespace dravolin
