// lcu-sim: a stand-in for the League client's local API, for running Dravolin and its tests without
// a real client. Serves the endpoints Dravolin reads from a JSON fixture and keeps a lockfile while
// it runs; SIGINT, SIGTERM or SIGHUP stop it and remove the lockfile.

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <openssl/rand.h>

#include "sim_faults.h"
#include "sim_lockfile.h"
#include "sim_routes.h"
#include "sim_server.h"

namespace {

constexpr const char* kUsage =
    "usage: lcu-sim --lockfile PATH [--fixture FILE] [--port N] [--fault ENDPOINT=KIND]...\n"
    "  --lockfile PATH   where to write the client's lockfile (removed on exit)\n"
    "  --fixture FILE    the player data to serve (default: the demo fixture)\n"
    "  --port N          port on 127.0.0.1 (default: any free port; the lockfile tells which)\n"
    "  --fault E=K       make endpoint E (summoner, skins, chromas, mastery, mastery-fallback,\n"
    "                    friends, or an exact /path) answer with K: a status code, invalid-json,\n"
    "                    empty, delay:MS or hang; join several kinds with +, as in skins=500+empty\n";

struct Options {
    std::string lockfile;
    std::string fixture = LCU_SIM_DEMO_FIXTURE;
    std::uint16_t port = 0;
    lcu_sim::SimFaults faults;
};

std::optional<Options> parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") return std::nullopt;
        if (i + 1 >= argc) {
            std::cerr << "lcu-sim: " << flag << " needs a value\n";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (flag == "--lockfile")
            options.lockfile = value;
        else if (flag == "--fixture")
            options.fixture = value;
        else if (flag == "--port") {
            try {
                const unsigned long port = std::stoul(value);
                if (port > 65535) throw std::out_of_range("port");
                options.port = static_cast<std::uint16_t>(port);
            } catch (const std::exception&) {
                std::cerr << "lcu-sim: --port needs a number from 0 to 65535\n";
                return std::nullopt;
            }
        } else if (flag == "--fault") {
            if (auto added = lcu_sim::add_fault(options.faults, value); !added) {
                std::cerr << "lcu-sim: " << added.error() << "\n";
                return std::nullopt;
            }
        } else {
            std::cerr << "lcu-sim: unknown option " << flag << "\n";
            return std::nullopt;
        }
    }
    if (options.lockfile.empty()) {
        std::cerr << "lcu-sim: --lockfile is required\n";
        return std::nullopt;
    }
    return options;
}

// Like the real client's: 22 characters of URL-safe Base64, new at every start.
std::optional<std::string> random_password() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    unsigned char bytes[22];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return std::nullopt;
    std::string password;
    for (unsigned char byte : bytes) password += kAlphabet[byte % 64];
    return password;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse_options(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }

    std::ifstream fixture_file(options->fixture);
    const dravolin::Json fixture = dravolin::Json::parse(fixture_file, nullptr, false);
    if (!fixture_file || fixture.is_discarded()) {
        std::cerr << "lcu-sim: cannot read the fixture " << options->fixture << " as JSON\n";
        return 1;
    }
    auto routes = lcu_sim::routes_from_fixture(fixture);
    if (!routes) {
        std::cerr << "lcu-sim: " << options->fixture << ": " << routes.error() << "\n";
        return 1;
    }
    const auto password = random_password();
    if (!password) {
        std::cerr << "lcu-sim: no random source for the password\n";
        return 1;
    }

    // Signals are taken by sigwait below; blocking them first keeps the server threads from
    // receiving them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    lcu_sim::SimServer server({*password, std::move(*routes), options->faults});
    const auto port = server.start(options->port);
    if (!port) {
        std::cerr << "lcu-sim: " << port.error() << "\n";
        return 1;
    }
    auto lockfile =
        lcu_sim::WrittenLockfile::write(options->lockfile, lcu_sim::lockfile_text(::getpid(), *port, *password));
    if (!lockfile) {
        std::cerr << "lcu-sim: " << lockfile.error() << "\n";
        return 1;
    }
    std::cout << "lcu-sim: serving https://127.0.0.1:" << *port << " (lockfile " << options->lockfile << ")"
              << std::endl;

    int received = 0;
    sigwait(&stop_signals, &received);
    server.stop();
    std::cout << "lcu-sim: stopped" << std::endl;
    return 0;
}
