#include "bridge/dispatch.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <string_view>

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
// which spares the general serialiser's per-character work. Checked eight bytes at a time.
bool needs_no_escaping(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    // Whether any byte of the word is zero, below 0x20, or 0x7f and above (adding one carries 0x7f
    // into the high bit). Each is exact about "any", which is all that is asked.
    const auto any_zero = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
    const auto any_below_space = [](std::uint64_t word) { return (word - kOnes * 0x20) & ~word & kHighs; };
    const auto any_from_delete = [](std::uint64_t word) { return ((word + kOnes) | word) & kHighs; };
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (any_below_space(word) | any_from_delete(word) | any_zero(word ^ (kOnes * '"')) |
            any_zero(word ^ (kOnes * '\\')))
            return false;
    }
    for (; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte >= 0x7f || byte == '"' || byte == '\\') return false;
    }
    return true;
}

std::string serialise(Json&& value) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        if (needs_no_escaping(text)) {
            // The quotes go on in place, so a picture's text is not copied once more; its buffer
            // normally already has the room (see data_url).
            text.reserve(text.size() + 2);
            text.insert(text.begin(), '"');
            text.push_back('"');
            return std::move(text);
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
        return Reply{true, serialise(std::move(result).value())};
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
