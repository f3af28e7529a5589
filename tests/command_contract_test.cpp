// The interface calls host commands by the names and argument keys of its HostCommandMap; the host
// answers by those of its command table. Neither side's compiler sees the other, so a renamed
// command or argument would only show as a refusal at run time: this test holds the two together.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "command_table.h"
#include "config.h"
#include "support/env_map.h"
#include "support/host_command_map_reader.h"

namespace dravolin {
namespace {

using testing::CommandArgNames;
using testing::read_host_command_map;

CommandArgNames host_commands() {
    const EnvMap env;
    const CommandTable table = make_command_table(app_config(env), env);
    CommandArgNames out;
    for (const Command& command : table.commands()) {
        std::vector<std::string> keys;
        for (const ArgSpec& arg : command.args) keys.push_back(arg.key);
        std::sort(keys.begin(), keys.end());
        out.emplace(command.name, std::move(keys));
    }
    return out;
}

std::string joined(const std::vector<std::string>& keys) {
    std::string out = "{";
    for (const std::string& key : keys) out += (out.size() > 1 ? ", " : "") + key;
    return out + "}";
}

// Every difference, each on its own line: a command only one side has, or one whose argument keys
// differ.
std::string differences(const CommandArgNames& host, const CommandArgNames& interface) {
    std::string out;
    for (const auto& [name, keys] : host) {
        auto it = interface.find(name);
        if (it == interface.end())
            out += "only the host has " + name + "\n";
        else if (it->second != keys)
            out += name + " takes " + joined(keys) + " on the host but " + joined(it->second) + " in the interface\n";
    }
    for (const auto& [name, keys] : interface)
        if (!host.contains(name)) out += "only the interface has " + name + "\n";
    return out;
}

TEST(CommandContract, HostTableAndInterfaceMapNameTheSameCommandsAndArguments) {
    const char* path = DRAVOLIN_SOURCE_DIR "/interface/shell/hostCommandMap.ts";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::stringstream source;
    source << file.rdbuf();
    const auto interface = read_host_command_map(source.str());
    ASSERT_TRUE(interface) << interface.error();

    EXPECT_EQ(differences(host_commands(), *interface), "");
}

// The reader must see every entry the way the interface's compiler does, and refuse what it
// cannot read rather than take it for a command without arguments.
TEST(CommandContract, ReaderTakesTheMapsShapesAndRefusesOthers) {
    const auto read = read_host_command_map(R"(
        /** NoArgs { in a comment; } */
        export interface HostCommandMap {
          plain: Command<NoArgs, Record<string, number>>;
          // "commented_out": Command<NoArgs, null>;
          "ns:quoted": Command<{ url: string }, null>;
          multi_line: Command<
            { b: number; readonly a?: string | null, c: { nested: string } },
            (x: number) => string | null
          >;
        }
        export type After = { ignored: Command<{ x: string }, null> };
    )");
    ASSERT_TRUE(read) << read.error();
    const CommandArgNames expected = {
        {"plain", {}},
        {"ns:quoted", {"url"}},
        {"multi_line", {"a", "b", "c"}},
    };
    EXPECT_EQ(*read, expected);

    const char* unreadable[] = {
        "export interface HostCommandMap { alias: Command<SomeArgs, null>; }",
        "export interface HostCommandMap { indexed: Command<{ [key: string]: number }, null>; }",
        "export interface HostCommandMap { bare: { args: NoArgs; result: null }; }",
        "export interface HostCommandMap { twice: Command<NoArgs, null>; twice: Command<NoArgs, null>; }",
        "export interface HostCommandMap { open: Command<NoArgs, null>;",
        "export interface SomethingElse {}",
    };
    for (const char* source : unreadable) EXPECT_FALSE(read_host_command_map(source)) << source;
}

}  // namespace
}  // namespace dravolin
