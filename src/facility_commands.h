#pragma once
// Commands the interface may call besides the host's own: application information and the
// external opener.

#include "bridge/command.h"
#include "config.h"

namespace dravolin {

void add_app_info_commands(CommandTable& table, const ProductIdentity& identity);
void add_opener_commands(CommandTable& table);

}  // namespace dravolin
