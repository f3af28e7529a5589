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

namespace {

// Large text results (load-screen pictures as data URLs run to hundreds of kilobytes) are plain
// ASCII without quotes, backslashes or control characters; their JSON form is the text in quotes,
// which spares the general serialiser's per-character work.
bool needs_no_escaping(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

std::string serialise(const Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (needs_no_escaping(text)) {
            std::string out;
            out.reserve(text.size() + 2);
            out += '"';
            out += text;
            out += '"';
            return out;
        }
    }
    return value.dump();
}

}  // namespace

Reply run_call(const PreparedCall& call, Facilities& facilities) {
    try {
        Result<Json> result = call.command->body(call.args, facilities);
        if (!result) return Reply{false, result.error()};
        return Reply{true, serialise(*result)};
    } catch (const std::exception& error) {
        return Reply{false, error.what()};
    }
}

}  // namespace dravolin
