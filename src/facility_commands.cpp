#include "facility_commands.h"

#include "opener_policy.h"

namespace dravolin {

void add_app_info_commands(CommandTable& table, const ProductIdentity& identity) {
    auto constant = [](std::string value) {
        return [value](const Args&, Facilities&) -> Result<Json> { return Json(value); };
    };
    table.add({"app:name", {}, constant(identity.name)});
    table.add({"app:version", {}, constant(identity.version)});
    table.add({"app:identifier", {}, constant(identity.identifier)});
}

void add_opener_commands(CommandTable& table) {
    table.add({"opener:open_url",
               {{"url", ArgType::Text, true}},
               [](const Args& args, Facilities& facilities) -> Result<Json> {
                   const std::string url = *args.text("url");
                   if (!opener_scheme_allowed(url))
                       return fail("Only http, https, mailto and tel links can be opened.");
                   if (auto error = facilities.open_external(url)) return fail(*error);
                   return Json(nullptr);
               }});
    table.add({"opener:reveal_item_in_dir",
               {{"path", ArgType::Text, true}},
               [](const Args& args, Facilities& facilities) -> Result<Json> {
                   if (auto error = facilities.reveal_item(*args.text("path"))) return fail(*error);
                   return Json(nullptr);
               }});
}

}  // namespace dravolin
