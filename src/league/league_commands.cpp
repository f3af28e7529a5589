#include "league/league_commands.h"

#include "league/collection.h"
#include "league/friends.h"
#include "league/status.h"

namespace dravolin {

void add_league_commands(CommandTable& table) {
    table.add({"lcu_status", {}, [](const Args&, Facilities&) -> Result<Json> {
                   return to_json(lcu_status(process_env));
               }});
    table.add({"sync_local_collection", {}, [](const Args&, Facilities&) -> Result<Json> {
                   auto snapshot = sync_local_collection(process_env);
                   if (!snapshot) return fail(snapshot.error());
                   return to_json(*snapshot);
               }});
    table.add({"league_friends", {}, [](const Args&, Facilities&) -> Result<Json> {
                   auto friends = league_friends(process_env);
                   if (!friends) return fail(friends.error());
                   Json list = Json::array();
                   for (const LeagueFriend& leagueFriend : *friends) list.push_back(to_json(leagueFriend));
                   return list;
               }});
}

}  // namespace dravolin
