#include "settings.h"

#include <string_view>

#include "support/atomic_write.h"
#include "support/file_read.h"
#include "support/os_error.h"
#include "support/path_text.h"

namespace dravolin {

namespace {

constexpr const char* kInstallDirKey = "league_install_dir";
// The file holds one folder name; anything much larger is not ours.
constexpr std::size_t kSettingsMaxBytes = 1024 * 1024;

// An unset variable or one that is not valid Unicode does not name a base folder.
std::optional<std::string> usable_base(const EnvLookup& env, const char* name) {
    auto value = env(name);
    if (value && is_valid_utf8(*value)) return value;
    return std::nullopt;
}

// The remembered folder from the file's text; nullopt when the document is unusable: not JSON,
// not an object, the key given twice, or a value that is neither a text nor null.
std::optional<std::optional<std::string>> parse_settings(std::string_view text) {
    if (!is_valid_utf8(text)) return std::nullopt;
    int depth = 0;
    int install_dir_keys = 0;
    auto watch_keys = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: ++depth; break;
            case Json::parse_event_t::object_end: --depth; break;
            case Json::parse_event_t::key:
                if (depth == 1 && parsed == kInstallDirKey) ++install_dir_keys;
                break;
            default: break;
        }
        return true;
    };
    Json document = Json::parse(text, watch_keys, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object() || install_dir_keys > 1) return std::nullopt;
    auto value = document.find(kInstallDirKey);
    if (value == document.end() || value->is_null()) return std::optional<std::string>();
    if (!value->is_string()) return std::nullopt;
    return std::optional<std::string>(value->get<std::string>());
}

}  // namespace

std::optional<std::string> remembered_folder_of(std::string_view text) {
    auto settings = parse_settings(text);
    if (!settings) return std::nullopt;
    return *settings;
}

std::string settings_text(const std::optional<std::string>& install_dir) {
    Json document = Json::object();
    document[kInstallDirKey] = or_null(install_dir);
    return document.dump(2);
}

std::filesystem::path settings_path(const EnvLookup& env) {
    std::filesystem::path base;
    if (auto appdata = usable_base(env, "APPDATA")) {
        base = *appdata;
    } else if (auto local = usable_base(env, "LOCALAPPDATA")) {
        base = *local;
    } else {
        std::error_code error;
        base = std::filesystem::current_path(error);
        if (error) base = ".";
    }
    return base / "Dravolin" / "settings.json";
}

std::optional<std::string> load_league_install_dir(const EnvLookup& env) {
    auto bytes = read_whole_file(settings_path(env), kSettingsMaxBytes);
    if (!bytes) return std::nullopt;
    return remembered_folder_of(*bytes);
}

bool league_install_dir_saved(const EnvLookup& env, const std::string& folder) {
    std::string text;
    try {
        text = settings_text(lossy_text(folder));
    } catch (const Json::exception&) {
        return false;  // the save reports it
    }
    auto current = read_whole_file(settings_path(env), kSettingsMaxBytes);
    return current && *current == text;
}

Result<void> save_league_install_dir(const EnvLookup& env, const std::string& folder) {
    const std::filesystem::path path = settings_path(env);
    // The record holds nothing but the folder, so the file's earlier content cannot change what
    // is written: keys this version does not know are dropped.
    std::optional<std::string> install_dir = lossy_text(folder);

    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return fail("Could not create Dravolin settings folder: " + system_error_text(error));

    std::string text;
    try {
        text = settings_text(install_dir);
    } catch (const Json::exception& serialiser_error) {
        return fail(std::string("Could not save Dravolin settings: ") + serialiser_error.what());
    }

    // The client-status poll saves the same folder every few seconds; a file that already holds
    // exactly these bytes is left alone instead of being rewritten and flushed each time.
    if (auto current = read_whole_file(path, kSettingsMaxBytes); current && *current == text) return {};

    auto written = replace_file_atomically(path, text);
    if (!written) return fail("Could not write " + path_text(path) + ": " + written.error());
    return {};
}

}  // namespace dravolin
