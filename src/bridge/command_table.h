#pragma once
#include "bridge/command.h"
#include "config.h"

namespace dravolin {

// Every command the interface can call: the host's own commands and the facility commands.
CommandTable make_command_table(const AppConfig& config);

}  // namespace dravolin
