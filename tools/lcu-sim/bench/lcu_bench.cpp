// Prints how long the League client commands take against lcu-sim, next to the bare HTTPS requests
// they cannot do without, so the overhead of discovery, settings and parsing shows as a ratio.
//   lcu-bench [status-calls] [collection-runs]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <unistd.h>

#include "league/collection.h"
#include "league/lcu_client.h"
#include "league/status.h"
#include "sim_lockfile.h"
#include "sim_routes.h"
#include "sim_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using dravolin::Json;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double time_ms(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// The least a client must do per request: a GET with the same headers and TLS settings, body dropped.
struct BareClient {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    BareClient(const dravolin::LcuLockfile& lockfile) {
        headers =
            curl_slist_append(headers, ("Authorization: " + dravolin::lcu_authorization(lockfile.password)).c_str());
        headers = curl_slist_append(headers, "Accept: application/json");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    }
    ~BareClient() {
        curl_easy_cleanup(curl);
        curl_slist_free_all(headers);
    }
    void get(const std::string& url) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        if (curl_easy_perform(curl) != CURLE_OK) {
            std::fprintf(stderr, "lcu-bench: bare request failed\n");
            std::exit(1);
        }
    }
};

struct Stand {
    std::filesystem::path folder;
    lcu_sim::SimServer server;
    dravolin::LcuLockfile lockfile;
    dravolin::EnvLookup env;

    Stand(const std::filesystem::path& where, lcu_sim::SimRoutes routes)
        : folder(where), server({"bench-password-0123456", std::move(routes), {}}) {
        std::filesystem::create_directories(folder / "League");
        const auto port = server.start();
        if (!port) throw std::runtime_error(port.error());
        lockfile = {(folder / "League").string(), "https", "bench-password-0123456", *port};
        std::ofstream(folder / "League" / "lockfile") << lcu_sim::lockfile_text(1, *port, lockfile.password);
        const std::string lockfile_path = (folder / "League" / "lockfile").string();
        const std::string app_data = (folder / "AppData").string();
        env = [lockfile_path, app_data](const char* name) -> std::optional<std::string> {
            if (std::string_view(name) == "DRAVOLIN_LCU_LOCKFILE") return lockfile_path;
            if (std::string_view(name) == "APPDATA") return app_data;
            return std::nullopt;
        };
    }
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(lockfile.port) + path;
    }
};

// 1,500 owned skins; 200 of them carry a chromaPath and no chroma list, so each needs a request.
Json large_player() {
    Json skins = Json::array(), chromas = Json::object(), mastery = Json::array();
    for (int i = 0; i < 1500; ++i) {
        const int champion = 1 + i / 10, skin = champion * 1000 + i % 10;
        Json entry = {{"championId", champion},
                      {"id", skin},
                      {"ownership", {{"owned", true}}},
                      {"chromaPath", i % 10 == 1 && i / 10 < 200 ? Json("/c.png") : Json(nullptr)}};
        if (i % 10 == 2) entry["ownedChromas"] = Json::array({skin * 10 + 1});
        skins.push_back(entry);
    }
    for (int champion = 1; champion <= 150; ++champion) {
        mastery.push_back({{"championId", champion}, {"championLevel", champion % 12}});
    }
    Json fixture = {{"summoner", {{"summonerId", 4242}, {"gameName", "Bench"}, {"tagLine", "EUW"}}},
                    {"skins", skins},
                    {"mastery", mastery}};
    // 200 chroma requests: one per champion 1..150, plus 50 more skins with a chromaPath.
    int requests = 0;
    for (Json& entry : fixture["skins"]) {
        if (requests >= 200) break;
        const int skin = entry["id"];
        if (skin % 1000 == 1 || (skin % 1000 == 3 && entry["championId"].get<int>() <= 50)) {
            entry["chromaPath"] = "/c.png";
            chromas[std::to_string(skin)] = Json::array({{{"id", skin * 10 + 5}, {"ownership", {{"owned", true}}}},
                                                         {{"id", skin * 10 + 6}, {"ownership", {{"owned", false}}}}});
            ++requests;
        }
    }
    fixture["chromas"] = chromas;
    return fixture;
}

}  // namespace

int main(int argc, char** argv) {
    const int status_calls = argc > 1 ? std::atoi(argv[1]) : 200;
    const int collection_runs = argc > 2 ? std::atoi(argv[2]) : 15;
    const auto temp = std::filesystem::temp_directory_path() / ("lcu-bench-" + std::to_string(::getpid()));

    {
        std::ifstream file(LCU_SIM_DEMO_FIXTURE);
        Stand stand(temp / "status", *lcu_sim::routes_from_fixture(Json::parse(file)));
        const std::string summoner_url = stand.url("/lol-summoner/v1/current-summoner");
        std::vector<double> status_ms, bare_ms, kept_ms;
        BareClient kept(stand.lockfile);
        for (int i = 0; i < status_calls + 10; ++i) {
            const double status = time_ms([&] {
                if (!dravolin::lcu_status(stand.env).summoner) std::exit(1);
            });
            const double bare = time_ms([&] { BareClient(stand.lockfile).get(summoner_url); });
            const double kept_alive = time_ms([&] { kept.get(summoner_url); });
            if (i >= 10) {  // the first calls warm up caches on both sides
                status_ms.push_back(status);
                bare_ms.push_back(bare);
                kept_ms.push_back(kept_alive);
            }
        }
        const double status = median(status_ms), bare = median(bare_ms), kept_alive = median(kept_ms);
        std::printf("lcu_status            median %.3f ms over %d calls\n", status, status_calls);
        std::printf("bare HTTPS GET        median %.3f ms (new connection each, same simulator)\n", bare);
        std::printf("ratio                 %.2f (target <= 1.08)\n", status / bare);
        // lcu_status keeps its connection between polls; next to a bare GET that does the same,
        // the ratio is what the status adds on top of the request itself.
        std::printf("bare kept-alive GET   median %.3f ms (one connection for every call)\n", kept_alive);
        std::printf("ratio                 %.2f\n\n", status / kept_alive);
        dravolin::close_idle_lcu_connections();
    }
    {
        Stand stand(temp / "collection", *lcu_sim::routes_from_fixture(large_player()));
        std::vector<std::string> urls = {stand.url("/lol-summoner/v1/current-summoner"),
                                         stand.url("/lol-champions/v1/inventories/4242/skins-minimal")};
        std::size_t chroma_requests = 0, owned = 0;
        std::vector<double> sync_ms, bare_ms;
        for (int i = 0; i < collection_runs + 2; ++i) {
            const double sync = time_ms([&] {
                auto snapshot = dravolin::sync_local_collection(stand.env);
                if (!snapshot) std::exit(1);
                owned = snapshot->owned_skin_ids.size();
            });
            if (urls.size() == 2) {
                for (const auto& request : stand.server.requests())
                    if (request.path.ends_with("/chromas")) urls.push_back(stand.url(request.path));
                chroma_requests = urls.size() - 2;
                urls.push_back(stand.url("/lol-champion-mastery/v1/local-player/champion-mastery"));
            }
            const double bare = time_ms([&] {
                BareClient client(stand.lockfile);
                for (const std::string& url : urls) client.get(url);
            });
            if (i >= 2) {
                sync_ms.push_back(sync);
                bare_ms.push_back(bare);
            }
        }
        const double sync = median(sync_ms), bare = median(bare_ms);
        std::printf("sync_local_collection median %.2f ms over %d runs (%zu owned skins, %zu chroma requests)\n", sync,
                    collection_runs, owned, chroma_requests);
        std::printf("bare requests         median %.2f ms (the same %zu GETs over one kept-alive connection)\n", bare,
                    urls.size());
        std::printf("ratio                 %.2f (target <= 1.15)\n", sync / bare);
        dravolin::close_idle_lcu_connections();
    }
    std::filesystem::remove_all(temp);
    return 0;
}
