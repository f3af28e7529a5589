#pragma once
// The path of one call from the interface: checked against the permission table and the command
// table, arguments decoded (all before any command body runs), then the body, then the reply.

#include <string>
#include <string_view>

#include "command.h"
#include "permissions.h"

namespace dravolin {

struct PreparedCall {
    const Command* command;
    Args args;
};

// What goes back to the interface: resolve with `payload` as JSON text, or reject with it as the
// message text.
struct Reply {
    bool ok;
    std::string payload;
};

// Refuses names outside the permission table, names no command answers to, and arguments that
// do not decode, each with the shell's own message.
Result<PreparedCall> prepare_call(const CommandTable& table, const PermissionTable& permissions,
                                  std::string_view name, const Json& args);

// Runs the body and serialises its result. A body that throws, or a result that cannot be
// serialised, becomes a rejection carrying that message.
Reply run_call(const PreparedCall& call, Facilities& facilities);

}  // namespace dravolin
