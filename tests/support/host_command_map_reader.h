#pragma once
// Reads the interface's list of host commands (interface/shell/hostCommandMap.ts) far enough to
// compare it with the host's command table: each command's name and the keys of its arguments.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/result.h"

namespace dravolin::testing {

// Command name → its argument keys, sorted.
using CommandArgNames = std::map<std::string, std::vector<std::string>>;

// The entries of `export interface HostCommandMap { ... }` in a TypeScript source. Each entry must
// read `name: Command<Args, Result>;` with Args either `NoArgs` or an object type literal; any
// other shape is a failure naming the entry, so that a new way of writing the map cannot pass as
// a command without arguments.
Result<CommandArgNames> read_host_command_map(std::string_view typescript);

}  // namespace dravolin::testing
