/*
 * Turns one line of text into a change of the routes a SimServer serves, and into the answer that
 * reports it. The session keeps the account list and a pointer to the current entry, where null
 * stands for signed out. Signing in or out changes that pointer first, then hands the server a
 * whole new route table, then words the answer from the pointer.
 */
#include "sim_control.h"

namespace lcu_sim {
namespace {

constexpr const char* kCommands = "commands: sign-in NAME, sign-out, status, accounts, help";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string describe(const SimAccount& account) { return account.name + " (" + account.riot_id + ")"; }

}  // namespace

SimSession::SimSession(std::vector<SimAccount> accounts, SimServer& server, std::optional<std::string> signed_in)
    : accounts_(std::move(accounts)), server_(server) {
    // Searches the member, not the parameter, which has already been moved from. An unknown name
    // gives null, so the session then starts signed out.
    if (signed_in) current_ = find_account(accounts_, *signed_in);
}

SimRoutes SimSession::initial_routes() const { return current_ ? current_->routes : signed_out_routes(); }

std::string SimSession::describe_current() const {
    return current_ ? "signed in as " + describe(*current_) : "signed out";
}

std::string SimSession::run(std::string_view line) {
    const std::string_view text = trimmed(line);
    if (text.empty()) return {};
    const auto space = text.find_first_of(" \t");
    // Without a space the count is npos, which takes the whole text as the command.
    const std::string_view command = text.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view() : trimmed(text.substr(space));

    if (command == "sign-in") {
        // The nested call has no argument of its own, so it goes straight to the list and recurses
        // no further.
        if (argument.empty()) return "sign-in needs an account name; " + run("accounts");
        const SimAccount* account = find_account(accounts_, argument);
        if (!account) return "no account named " + std::string(argument) + "; " + run("accounts");
        current_ = account;
        server_.serve(current_->routes);
        return describe_current();
    }
    if (!argument.empty()) return std::string(command) + " takes no argument; " + kCommands;
    if (command == "sign-out") {
        current_ = nullptr;
        server_.serve(signed_out_routes());
        return describe_current();
    }
    if (command == "status") return describe_current();
    if (command == "accounts") {
        std::string list = "accounts:";
        // Comparing addresses finds the first entry, which gets a space instead of a comma.
        for (const SimAccount& account : accounts_)
            list += (&account == &accounts_.front() ? " " : ", ") + describe(account);
        return list;
    }
    if (command == "help") return kCommands;
    return "unknown command " + std::string(command) + "; " + kCommands;
}

}  // namespace lcu_sim
