#pragma once
// The app's command table: which commands the interface can call and which module answers each.
// The interface may call exactly these; a name not in the table is refused before anything runs.

#include "bridge/command.h"
#include "config.h"
#include "deployment.h"

namespace dravolin {

// Every command the interface can call: the host's own commands and the facility commands. The
// command bodies read the environment through `env` only.
CommandTable make_command_table(const AppConfig& config, const EnvLookup& env);

}  // namespace dravolin
