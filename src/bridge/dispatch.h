#pragma once
// The path of one call from the interface: looked up in the command table, arguments decoded (both
// before any command body runs), then the body, then the reply.

#include <string>
#include <string_view>

#include "bridge/command.h"

namespace dravolin {

struct PreparedCall {
    const Command* command;
    Args args;
};

// What goes back to the interface: resolve with `payload` as JSON text, or reject with it as the
// message text. A DataUrl result resolves with its text as it stands: no JSON text begins with
// "data:", so the page tells the two apart by that.
struct Reply {
    bool ok;
    std::string payload;
};

// Refuses names the table does not hold (exact, case-sensitive: the table is the whole of what the
// interface may call) and arguments that do not decode, each with the shell's own message. `body`
// is a binary call's data (see decode_args).
Result<PreparedCall> prepare_call(const CommandTable& table, std::string_view name, const Json& args,
                                  ByteBuffer body = nullptr);

// Runs the body and serialises its result. Results and messages are always valid UTF-8 (U+FFFD
// for what is not). A body that throws becomes a rejection with a fixed message: a library's
// exception text is no sentence for the user.
Reply run_call(const PreparedCall& call, Facilities& facilities);

// The reply as it travels to the page: the result's payload, or the message as a JSON string
// written in ASCII, so that neither a NUL nor a charset conversion on the way can cut or damage it.
std::string reply_wire_text(const Reply& reply);

}  // namespace dravolin
