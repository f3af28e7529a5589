#include "bridge/dispatch.h"

#include <exception>
#include <string_view>

#include "support/utf8_text.h"

namespace dravolin {

Result<PreparedCall> prepare_call(const CommandTable& table, std::string_view name, const Json& args, ByteBuffer body) {
    const Command* command = table.find(name);
    if (command == nullptr) return fail("Command " + std::string(name) + " is not allowed in this window.");
    auto decoded = decode_args(name, command->args, args, std::move(body));
    if (!decoded) return fail(decoded.error());
    return PreparedCall{command, std::move(decoded).value()};
}

Reply run_call(const PreparedCall& call, Facilities& facilities) {
    try {
        Result<CommandValue> result = call.command->body(call.args, facilities);
        if (!result) return Reply{false, lossy_utf8(result.error())};
        if (auto* url = std::get_if<DataUrl>(&result.value())) return Reply{true, std::move(url->text)};
        // Text that is not UTF-8 (a path or an answer from the League client) is carried with
        // U+FFFD in its place rather than failing the whole result.
        return Reply{true, std::get<Json>(result.value()).dump(-1, ' ', false, Json::error_handler_t::replace)};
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
