/*
 * Builds the command table by handing one empty table to each module in turn, which adds its own
 * commands. Modules receive only what they need besides: the identity, the updater setup or the
 * environment lookup.
 */
#include "command_table.h"

#include "clipboard/clipboard_commands.h"
#include "facility_commands.h"
#include "install_commands.h"
#include "league/league_commands.h"
#include "load_screen.h"
#include "update/updater_commands.h"

namespace dravolin {

CommandTable make_command_table(const AppConfig& config, const EnvLookup& env) {
    CommandTable table;
    add_app_info_commands(table, config.identity);
    add_opener_commands(table);
    add_clipboard_commands(table);
    add_updater_commands(table, updater_setup(config));
    add_install_commands(table, env);
    add_load_screen_command(table, env);
    add_league_commands(table, env);
    return table;
}

}  // namespace dravolin
