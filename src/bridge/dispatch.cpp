#include "bridge/dispatch.h"

#include <exception>

#include "support/utf8_text.h"

namespace dravolin {

Result<PreparedCall> prepare_call(const CommandTable& table, const PermissionTable& permissions, std::string_view name,
                                  const Json& args) {
    if (!permissions.allows(name)) return fail("Command " + std::string(name) + " is not allowed in this window.");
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
    // Text that is not UTF-8 (a path or an answer from the League client) is carried with U+FFFD
    // in its place rather than failing the whole result.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Reply run_call(const PreparedCall& call, Facilities& facilities) {
    try {
        Result<Json> result = call.command->body(call.args, facilities);
        if (!result) return Reply{false, lossy_utf8(result.error())};
        return Reply{true, serialise(*result)};
    } catch (const std::exception&) {
        return Reply{
            false, "Dravolin could not complete " + lossy_utf8(call.command->name) + " because of an internal error."};
    }
}

std::string reply_wire_text(const Reply& reply) {
    if (reply.ok) return reply.payload;
    return Json(reply.payload).dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace dravolin
