// One call from the page as the bridge receives it: a JSON text {command, args}, looked up in
// the command table and decoded, as before any command body runs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/dispatch.h"
#include "command_table.h"
#include "config.h"

namespace {

const dravolin::EnvLookup kNoEnvironment = [](const char*) -> std::optional<std::string> { return std::nullopt; };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const dravolin::AppConfig config = dravolin::app_config(kNoEnvironment);
    static const dravolin::CommandTable table = dravolin::make_command_table(config, kNoEnvironment);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const dravolin::Json call = dravolin::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!call.is_object()) return 0;
    const auto command = call.find("command");
    if (command == call.end() || !command->is_string()) return 0;
    const auto prepared =
        dravolin::prepare_call(table, command->get<std::string>(), call.value("args", dravolin::Json(nullptr)));
    // Refusals are replies too: they must travel as valid text.
    if (!prepared) (void)dravolin::reply_wire_text(dravolin::Reply{false, prepared.error()});
    return 0;
}
