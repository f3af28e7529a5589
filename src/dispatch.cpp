#include "dispatch.h"

#include <exception>

namespace dravolin {

Result<PreparedCall> prepare_call(const CommandTable& table, const PermissionTable& permissions,
                                  std::string_view name, const Json& args) {
    if (!permissions.allows(name))
        return fail("Command " + std::string(name) + " is not allowed in this window.");
    const Command* command = table.find(name);
    if (command == nullptr) return fail("Command " + std::string(name) + " is not available.");
    auto decoded = decode_args(name, command->args, args);
    if (!decoded) return fail(decoded.error());
    return PreparedCall{command, std::move(decoded).value()};
}

Reply run_call(const PreparedCall& call, Facilities& facilities) {
    try {
        Result<Json> result = call.command->body(call.args, facilities);
        if (!result) return Reply{false, result.error()};
        return Reply{true, result->dump()};
    } catch (const std::exception& error) {
        return Reply{false, error.what()};
    }
}

}  // namespace dravolin
