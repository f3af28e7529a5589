#include "command_table.h"

#include "facility_commands.h"

namespace dravolin {

CommandTable make_command_table(const AppConfig& config) {
    CommandTable table;
    add_app_info_commands(table, config.identity);
    add_opener_commands(table);
    // Host commands: each module registers its commands here.
    return table;
}

}  // namespace dravolin
