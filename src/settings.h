#pragma once
// settings.json: the one thing the host remembers between runs, the League install folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "deployment.h"
#include "support/result.h"

namespace dravolin {

// <base>\Dravolin\settings.json, base from APPDATA, else LOCALAPPDATA, else the working folder.
std::filesystem::path settings_path(const EnvLookup& env);

// The remembered install folder; every problem reads as none.
std::optional<std::string> load_league_install_dir(const EnvLookup& env);

// The remembered folder a settings file's text holds; none for a document of the wrong shape, a
// folder that is not a text, the key given twice, or anything that is not UTF-8 JSON.
std::optional<std::string> remembered_folder_of(std::string_view text);

// The file's text for a remembered folder: two-space indent, no newline at the end.
std::string settings_text(const std::optional<std::string>& install_dir);

// Whether settings.json already holds exactly what saving `folder` would write: a cheap read and
// compare that lets the status poll skip the save (and the thread it runs on) in the usual case.
bool league_install_dir_saved(const EnvLookup& env, const std::string& folder);

// Remembers a folder; a failure carries one of the store's three messages.
Result<void> save_league_install_dir(const EnvLookup& env, const std::string& folder);

}  // namespace dravolin
