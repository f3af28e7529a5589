/*
 * Turns the JSON arguments and optional binary body of a page's call into typed values, and keeps
 * the list of commands such calls are looked up in. Decoding walks the declared arguments in order
 * and stops at the first problem with a message naming the command, so a half-filled Args is not
 * returned. Args keeps one map per type, so asking for a key under another type finds nothing.
 */
#include "bridge/command.h"

#include <limits>
#include <stdexcept>

namespace dravolin {

std::optional<std::string> Args::text(std::string_view key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::int64_t> Args::integer(std::string_view key) const {
    auto it = integers_.find(key);
    if (it == integers_.end()) return std::nullopt;
    return it->second;
}

// Hands out another owner of the same buffer; the bytes themselves are not copied.
ByteBuffer Args::bytes(std::string_view key) const {
    auto it = bytes_.find(key);
    return it == bytes_.end() ? nullptr : it->second;
}

void Args::set_text(std::string key, std::string value) { texts_[std::move(key)] = std::move(value); }

void Args::set_integer(std::string key, std::int64_t value) { integers_[std::move(key)] = value; }

void Args::set_bytes(std::string key, ByteBuffer value) { bytes_[std::move(key)] = std::move(value); }

namespace {

std::string type_name(const Json& value) {
    switch (value.type()) {
        // Goes by how the number was parsed, not by its value: 2.0 is a float and is called
        // fractional too.
        case Json::value_t::number_float: return "a fractional number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::string: return "a text";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "null";
    }
}

std::string arg_error(std::string_view command, std::string_view key, std::string_view problem) {
    return "Invalid arguments for command " + std::string(command) + ": " + std::string(key) + " " +
           std::string(problem) + ".";
}

// The JSON library stores a parsed non-negative integer as unsigned, and its integer test accepts
// both kinds. Unsigned values are therefore compared with the signed maximum before the cast:
// 9223372036854775807 passes, while 9223372036854775808 would turn negative and gives nullopt
// instead.
std::optional<std::int64_t> as_int64(const Json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(u);
    }
    return std::nullopt;
}

}  // namespace

Result<Args> decode_args(std::string_view command, std::span<const ArgSpec> declared, const Json& args,
                         ByteBuffer body) {
    // Null passes as a call without arguments; it fails later only if something required is
    // declared.
    if (!args.is_object() && !args.is_null())
        return fail("Invalid arguments for command " + std::string(command) + ": expected an object, got " +
                    type_name(args) + ".");
    Args decoded;
    bool body_taken = false;
    for (const ArgSpec& arg : declared) {
        if (arg.type == ArgType::Bytes) {
            // Only the body of a binary call carries bytes; a JSON value in their place is refused
            // rather than ignored, so a caller that sends them the wrong way learns it at once.
            if (args.is_object() && args.contains(arg.key) && !args[arg.key].is_null())
                return fail(
                    arg_error(command, arg.key, "must be sent as binary data, not as " + type_name(args[arg.key])));
            // One call has one body, so the first declared Bytes argument takes it and a further
            // one counts as absent. Presence is judged by the pointer: a buffer of zero bytes is
            // still supplied.
            if (body == nullptr || body_taken) {
                if (arg.required) return fail(arg_error(command, arg.key, "is missing (it is sent as binary data)"));
                continue;
            }
            decoded.set_bytes(arg.key, body);
            body_taken = true;
            continue;
        }
        // Stays null for a null argument object, a missing key and an explicit JSON null, so all
        // three are treated alike below.
        const Json* value = nullptr;
        if (args.is_object()) {
            auto it = args.find(arg.key);
            if (it != args.end() && !it->is_null()) value = &*it;
        }
        if (value == nullptr) {
            if (arg.required) return fail(arg_error(command, arg.key, "is missing"));
            continue;
        }
        switch (arg.type) {
            case ArgType::Text:
                if (!value->is_string())
                    return fail(arg_error(command, arg.key, "must be a text, not " + type_name(*value)));
                decoded.set_text(arg.key, value->get<std::string>());
                break;
            case ArgType::Integer: {
                // Integers too large even for unsigned 64 bits are parsed as floats, so
                // 18446744073709551616 is refused here and not by the range check.
                if (!value->is_number_integer())
                    return fail(arg_error(command, arg.key, "must be an integer, not " + type_name(*value)));
                auto number = as_int64(*value);
                if (!number) return fail(arg_error(command, arg.key, "is outside the signed 64-bit range"));
                decoded.set_integer(arg.key, *number);
                break;
            }
            case ArgType::Bytes: break;  // taken from the body above
        }
    }
    // Only after the whole loop is it certain that no declared argument took the body.
    if (body != nullptr && !body_taken)
        return fail("Invalid arguments for command " + std::string(command) + ": it takes no binary data.");
    return decoded;
}

void CommandTable::add(Command command) {
    // Throws before the table changes. Lookup stops at the first match, so a second command of the
    // same name could never be reached.
    if (find(command.name) != nullptr) throw std::logic_error("command registered twice: " + command.name);
    commands_.push_back(std::move(command));
}

// The pointer leads into the vector, and a later add may move its elements. prepare_call stores it
// in the PreparedCall, so the table must be complete before calls are prepared and must outlive
// them.
const Command* CommandTable::find(std::string_view name) const {
    for (const Command& command : commands_)
        if (command.name == name) return &command;
    return nullptr;
}

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> out;
    for (const Command& command : commands_) out.push_back(command.name);
    return out;
}

}  // namespace dravolin
