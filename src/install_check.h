#pragma once
// Recognising a League of Legends install folder.

#include <filesystem>

namespace dravolin {

// The folder exists (links followed) and holds at least one of the entries a League install has:
// the client executable, a running client's lockfile, the client or game folder, or the client's
// game-data plugin. Errors while probing count as "not there".
bool is_league_install(const std::filesystem::path& folder);

}  // namespace dravolin
