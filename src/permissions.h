#pragma once
// What the interface may ask of the host: the command names it may call, the local files the
// asset scheme may hand out, and the URLs the opener may pass to the system.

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

// Path patterns of the asset scheme: a folder followed by "/**" (or "\**"), where "$LOCALDATA"
// stands for the local application-data folder.
class AssetScope {
public:
    AssetScope(std::vector<std::string> patterns, std::string local_data_dir);
    // Compares path texts after turning "\" into "/" and folding repeated separators; a path with a
    // ".." component is refused outright, and only paths strictly below a pattern's folder pass.
    bool allows(std::string_view path) const;

private:
    std::vector<std::string> prefixes_;  // normalised folder texts, without the trailing "/"
};

// The opener hands only web, mail and phone links to the system.
bool opener_scheme_allowed(std::string_view url);

}  // namespace dravolin
