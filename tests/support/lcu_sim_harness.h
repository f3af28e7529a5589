#pragma once
// An in-process League client simulator for host tests: real HTTPS on 127.0.0.1, a lockfile in a
// private temporary folder, and an environment that points the host at both.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "deployment.h"
#include "league/lcu_client.h"
#include "league/lockfile.h"
#include "sim_lockfile.h"
#include "sim_server.h"
#include "support/temp_folder.h"

namespace dravolin::testing {

// A simulator serving `routes` (or a fixture), with its lockfile written as the real client would
// write it. env() reads DRAVOLIN_LCU_LOCKFILE and APPDATA from here and nothing from the process.
class LcuSimHarness {
public:
    static constexpr const char* kPassword = "Zq8-xY3_secretpw7Kd0aB";

    explicit LcuSimHarness(lcu_sim::SimRoutes routes, lcu_sim::SimFaults faults = {}, std::string password = kPassword)
        : password_(std::move(password)), server_({password_, std::move(routes), std::move(faults)}) {
        auto port = server_.start();
        if (!port) throw std::runtime_error(port.error());
        write_lockfile(lcu_sim::lockfile_text(4242, *port, password_));
    }

    // The host keeps connections to the simulator open between requests; closed first, they do
    // not hold up the server's stop.
    ~LcuSimHarness() { close_idle_lcu_connections(); }
    LcuSimHarness(const LcuSimHarness&) = delete;
    LcuSimHarness& operator=(const LcuSimHarness&) = delete;

    static lcu_sim::SimRoutes routes_of(const Json& fixture) {
        auto routes = lcu_sim::routes_from_fixture(fixture);
        if (!routes) throw std::runtime_error(routes.error());
        return *routes;
    }

    void write_lockfile(const std::string& text) {
        std::filesystem::create_directories(lockfile_path().parent_path());
        std::ofstream(lockfile_path(), std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path lockfile_path() const { return folder_.path() / "League of Legends" / "lockfile"; }
    std::filesystem::path app_data() const { return folder_.path() / "AppData"; }

    LcuLockfile lockfile() const {
        return LcuLockfile{lockfile_path().parent_path().string(), "https", password_, server_.port()};
    }

    EnvLookup env() const {
        std::map<std::string, std::string> values = {{"DRAVOLIN_LCU_LOCKFILE", lockfile_path().string()},
                                                     {"APPDATA", app_data().string()}};
        return [values](const char* name) -> std::optional<std::string> {
            const auto found = values.find(name);
            if (found == values.end()) return std::nullopt;
            return found->second;
        };
    }

    lcu_sim::SimServer& server() { return server_; }
    const std::string& password() const { return password_; }

private:
    TempFolder folder_;
    std::string password_;
    lcu_sim::SimServer server_;
};

}  // namespace dravolin::testing
