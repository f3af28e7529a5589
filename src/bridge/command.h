#pragma once
// Host commands as the bridge sees them: a name, the arguments it declares, and a body that
// turns decoded arguments into a JSON result or a message text.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bridge/json.h"
#include "bridge/worker_pool.h"
#include "support/result.h"

namespace dravolin {

// Bytes: binary data the page sends as the body of a binary call (a picture's pixels), never
// inside the JSON arguments, which would copy it through a text several times its size.
enum class ArgType { Text, Integer, Bytes };

// Binary data handed to a command; shared, since the call that carries it is copied between threads.
using ByteBuffer = std::shared_ptr<const std::vector<std::uint8_t>>;

// The most a binary call may carry. Larger bodies are refused before they are read whole.
inline constexpr std::size_t kMaxBinaryArgBytes = std::size_t{256} << 20;

struct ArgSpec {
    std::string key;
    ArgType type;
    bool required;
};

// Arguments after decoding: every declared key is present here exactly when the call supplied a
// non-null value of the declared type.
class Args {
public:
    std::optional<std::string> text(std::string_view key) const;
    std::optional<std::int64_t> integer(std::string_view key) const;
    ByteBuffer bytes(std::string_view key) const;  // null when absent

    void set_text(std::string key, std::string value);
    void set_integer(std::string key, std::int64_t value);
    void set_bytes(std::string key, ByteBuffer value);

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::int64_t, std::less<>> integers_;
    std::map<std::string, ByteBuffer, std::less<>> bytes_;
};

// Decodes a call's JSON arguments against the declared keys: required keys must be present and
// non-null, integers must be whole numbers in the signed 64-bit range, null stands for an absent
// optional value, and keys nobody declared are ignored. `body` is the binary data of a binary call
// (null for a JSON call): it is the value of the command's Bytes argument, which nothing else can
// supply; a body for a command that declares no Bytes argument is refused.
Result<Args> decode_args(std::string_view command, std::span<const ArgSpec> declared, const Json& args,
                         ByteBuffer body = nullptr);

// Things a command body may ask of the shell. The GTK shell implements them on its main thread;
// tests pass their own.
class Facilities {
public:
    virtual ~Facilities() = default;
    // Shows the native folder picker and waits for the user; nullopt when cancelled.
    virtual std::optional<std::string> pick_folder(const std::string& title) = 0;
    // Hands a URL to the system's default handler; a message text when that fails.
    virtual std::optional<std::string> open_external(const std::string& url) = 0;
    // Shows a file or folder in the system's file manager; a message text when that fails.
    virtual std::optional<std::string> reveal_item(const std::string& path) = 0;
    // Closes the window and ends this process with exit code 0, starting `executable` once this
    // process has let go of its data folder (a freshly installed update). Returns at once; the
    // process ends shortly after.
    virtual void relaunch(const std::string& executable) = 0;
    // Makes `png` (a whole PNG file) the system clipboard's content as "image/png"; a message text
    // when the clipboard cannot be taken.
    virtual std::optional<std::string> offer_png(std::string png) = 0;
};

// A result that is a data URL: the page takes it as it stands, without a JSON parse, and the host
// writes no JSON around it. A load-screen picture's runs to hundreds of kilobytes.
struct DataUrl {
    std::string text;
};

// What a body answers with.
using CommandValue = std::variant<Json, DataUrl>;

using CommandBody = std::function<Result<CommandValue>(const Args&, Facilities&)>;

struct Command {
    std::string name;
    std::vector<ArgSpec> args;
    CommandBody body;
    TaskKind kind = TaskKind::MayBlock;  // where the bridge runs it
};

class CommandTable {
public:
    void add(Command command);
    const Command* find(std::string_view name) const;  // exact, case-sensitive
    std::vector<std::string> names() const;
    // In the order they were added, with the arguments each declares: what the interface's own
    // list of host commands is checked against.
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

}  // namespace dravolin
