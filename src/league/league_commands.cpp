#include "league/league_commands.h"

#include "league/collection.h"
#include "league/friends.h"
#include "league/ownership_token.h"
#include "league/status.h"

namespace dravolin {

void add_league_commands(CommandTable& table, const EnvLookup& env) {
    table.add({"lcu_status", {}, [env](const Args&, Facilities&) -> Result<Json> { return to_json(lcu_status(env)); }});
    table.add({"sync_local_collection", {}, [env](const Args&, Facilities&) -> Result<Json> {
                   auto snapshot = sync_local_collection(env);
                   if (!snapshot) return fail(snapshot.error());
                   return to_json(*snapshot);
               }});
    table.add({"league_friends", {}, [env](const Args&, Facilities&) -> Result<Json> {
                   auto friends = league_friends(env);
                   if (!friends) return fail(friends.error());
                   Json list = Json::array();
                   for (const LeagueFriend& leagueFriend : *friends) list.push_back(to_json(leagueFriend));
                   return list;
               }});
    table.add({"league_ownership_token", {}, [env](const Args&, Facilities&) -> Result<Json> {
                   auto token = league_ownership_token(env);
                   if (!token) return fail(token.error());
                   return ownership_token_record(*token);
               }});
}

}  // namespace dravolin
