#pragma once
// Where League of Legends is likely installed: the ordered list of folders worth probing, and the
// detection that walks it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "deployment.h"

namespace dravolin {

enum class DriveScan {
    Standard,  // the system drive and C: to G:
    Extended,  // also every other drive letter whose root exists
};

// Drive roots as texts ("C:"), without a trailing backslash.
std::vector<std::string> drive_roots(const EnvLookup& env, DriveScan scan);

// The candidate folders after the remembered one: five standard folders under each drive root,
// then the League folder under ProgramFiles, ProgramFiles(x86) and LOCALAPPDATA. `first`, when
// given, leads the list. Spellings of a folder already listed are dropped. Nothing is probed
// except drive roots for the extended scan.
std::vector<std::filesystem::path> install_candidates_after(const std::optional<std::filesystem::path>& first,
                                                            const EnvLookup& env, DriveScan scan);

// The full list: the remembered folder (when it is a League install), then the folders above.
std::vector<std::filesystem::path> install_candidates(const EnvLookup& env, DriveScan scan);

struct DetectedInstall {
    enum class Source { Saved, Scan };
    std::filesystem::path folder;
    Source source;
};

// The remembered folder when it is still a League install, else the first candidate that is.
std::optional<DetectedInstall> detect_league_install(const EnvLookup& env, DriveScan scan);

}  // namespace dravolin
