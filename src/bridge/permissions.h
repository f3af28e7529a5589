#pragma once
// What the interface may ask of the host: the command names it may call and the URLs the opener
// may pass to the system.

#include <string>
#include <string_view>
#include <vector>

namespace dravolin {

class PermissionTable {
public:
    explicit PermissionTable(std::vector<std::string> commands) : commands_(std::move(commands)) {}
    bool allows(std::string_view command) const;  // exact, case-sensitive
    const std::vector<std::string>& commands() const { return commands_; }

private:
    std::vector<std::string> commands_;
};

// The opener hands only web, mail and phone links to the system.
bool opener_scheme_allowed(std::string_view url);

}  // namespace dravolin
