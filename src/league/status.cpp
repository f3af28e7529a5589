#include "league/status.h"

#include <optional>
#include <thread>

#include "league/lcu_client.h"
#include "league/lockfile.h"
#include "settings.h"

namespace dravolin {

Json to_json(const LcuStatus& status) {
    Json record = Json::object();
    record["is_running"] = status.is_running;
    record["port"] = or_null(status.port);
    record["install_dir"] = or_null(status.install_dir);
    record["summoner"] = or_null(status.summoner);
    record["message"] = status.message;
    record["summoner_unknown"] = status.summoner_unknown;
    return record;
}

bool leaves_summoner_unknown(const LcuReply& reply) {
    if (reply.answer) return false;
    switch (reply.failure) {
        case LcuFailureKind::NoAnswer:
        case LcuFailureKind::BadBody:
        case LcuFailureKind::TooLarge: return true;
        // A 4xx is the client saying nobody is signed in; a 5xx is the client failing to say.
        case LcuFailureKind::ErrorStatus: return reply.status >= 500;
        case LcuFailureKind::Unavailable: return false;
    }
    return false;
}

LcuStatus lcu_status(const EnvLookup& env, const LcuLimits& limits) {
    auto lockfile = locate_lcu_lockfile(env);
    if (!lockfile) {
        // No client: the connections kept open to the last one lead nowhere now.
        close_idle_lcu_connections();
        return LcuStatus{false, std::nullopt, std::nullopt, std::nullopt, lockfile.error(), false};
    }

    // The running client knows best where League is installed; the status is the same whether or
    // not the settings file could be written. A file that already holds the folder (every poll
    // after the first) costs one small read; only a real change waits on the disk, and that
    // durable write runs beside the request instead of adding to the poll.
    std::optional<std::jthread> remember;
    if (!league_install_dir_saved(env, lockfile->install_dir))
        remember.emplace([&env, folder = lockfile->install_dir] { (void)save_league_install_dir(env, folder); });

    std::optional<SummonerIdentity> summoner;
    const LcuReply reply = lcu_fetch(*lockfile, "/lol-summoner/v1/current-summoner", limits);
    if (reply.answer) {
        if (auto identity = read_summoner_identity(*reply.answer)) summoner = std::move(*identity);
    }
    if (remember) remember->join();
    return LcuStatus{true,
                     lockfile->port,
                     lockfile->install_dir,
                     std::move(summoner),
                     kLockfileFound,
                     leaves_summoner_unknown(reply)};
}

}  // namespace dravolin
