// lcu-sim: a stand-in for the League client's local API, for running Dravolin and its tests without
// a real client. Serves the endpoints Dravolin reads from a JSON fixture and keeps a lockfile while
// it runs; commands on its standard input sign players in and out while it runs; SIGINT, SIGTERM or
// SIGHUP stop it and remove the lockfile.

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <openssl/rand.h>

#include "sim_accounts.h"
#include "sim_control.h"
#include "sim_faults.h"
#include "sim_lockfile.h"
#include "sim_routes.h"
#include "sim_server.h"

namespace {

constexpr const char* kUsage =
    "usage: lcu-sim --lockfile PATH [--fixture FILE] [--account NAME | --signed-out] [--port N]\n"
    "               [--fault ENDPOINT=KIND]...\n"
    "  --lockfile PATH   where to write the client's lockfile (removed on exit)\n"
    "  --fixture FILE    the player data to serve (default: the demo fixture, whose accounts are\n"
    "                    kestrel and sorrel, League friends of each other)\n"
    "  --account NAME    the fixture account signed in at start (default: its first account)\n"
    "  --signed-out      start with nobody signed in (current-summoner answers 404)\n"
    "  --port N          port on 127.0.0.1 (default: any free port; the lockfile tells which)\n"
    "  --fault E=K       make endpoint E (summoner, skins, chromas, mastery, mastery-fallback, token,\n"
    "                    friends, or an exact /path) answer with K: a status code, invalid-json,\n"
    "                    empty, delay:MS, hang or endless (a body that never ends); join several\n"
    "                    kinds with +, as in skins=500+empty\n"
    "\n"
    "While it runs, lcu-sim reads one command per line from its standard input and answers each\n"
    "with one line on standard output (\"lcu-sim: ...\") once the change is in effect:\n"
    "  sign-in NAME      the client now reports the fixture account NAME\n"
    "  sign-out          the client keeps running with nobody signed in\n"
    "  status            who is signed in\n"
    "  accounts          the fixture's accounts\n"
    "  help              the commands\n"
    "\n"
    "Fixture: the top-level keys describe the first account (\"account\": its name, default\n"
    "\"player\"; \"summoner\", \"skins\", \"chromas\", \"mastery\", \"mastery_fallback\", \"friends\",\n"
    "\"routes\"); \"other_accounts\" maps more names to objects with the same keys.\n";

struct Options {
    std::string lockfile;
    std::string fixture = LCU_SIM_DEMO_FIXTURE;
    std::optional<std::string> account;
    bool signed_out = false;
    std::uint16_t port = 0;
    lcu_sim::SimFaults faults;
};

std::optional<Options> parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") return std::nullopt;
        if (flag == "--signed-out") {
            options.signed_out = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "lcu-sim: " << flag << " needs a value\n";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (flag == "--lockfile")
            options.lockfile = value;
        else if (flag == "--fixture")
            options.fixture = value;
        else if (flag == "--account")
            options.account = value;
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
    if (options.account && options.signed_out) {
        std::cerr << "lcu-sim: --account and --signed-out exclude each other\n";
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

// Answers control commands from standard input until a stop signal arrives. Standard input that
// ends (or was never connected) only ends the commands, not the simulator.
void serve_until_stopped(int signal_fd, lcu_sim::SimSession& session) {
    pollfd watched[2] = {{signal_fd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    std::string pending;
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[0].revents & POLLIN) return;
        if (watched[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[4096];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                if (got < 0 && errno == EINTR) continue;
                watched[1].fd = -1;  // poll skips negative descriptors
                continue;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
            for (auto newline = pending.find('\n'); newline != std::string::npos; newline = pending.find('\n')) {
                const std::string answer = session.run(std::string_view(pending).substr(0, newline));
                pending.erase(0, newline + 1);
                if (!answer.empty()) std::cout << "lcu-sim: " << answer << std::endl;
            }
        }
    }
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
    auto accounts = lcu_sim::accounts_from_fixture(fixture);
    if (!accounts) {
        std::cerr << "lcu-sim: " << options->fixture << ": " << accounts.error() << "\n";
        return 1;
    }
    std::optional<std::string> signed_in;
    if (!options->signed_out) signed_in = options->account.value_or(accounts->front().name);
    if (signed_in && !lcu_sim::find_account(*accounts, *signed_in)) {
        std::cerr << "lcu-sim: " << options->fixture << " has no account named " << *signed_in << "\n";
        return 2;
    }
    const auto password = random_password();
    if (!password) {
        std::cerr << "lcu-sim: no random source for the password\n";
        return 1;
    }

    // The stop signals are read from a signalfd beside standard input; blocking them first keeps
    // the server threads from receiving them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    const int signal_fd = ::signalfd(-1, &stop_signals, SFD_CLOEXEC);
    if (signal_fd < 0) {
        std::perror("lcu-sim: signalfd");
        return 1;
    }

    lcu_sim::SimServer server({*password, {}, options->faults});
    lcu_sim::SimSession session(std::move(*accounts), server, signed_in);
    server.serve(session.initial_routes());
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
    std::cout << "lcu-sim: " << session.run("status") << std::endl;

    serve_until_stopped(signal_fd, session);
    server.stop();
    ::close(signal_fd);
    std::cout << "lcu-sim: stopped" << std::endl;
    return 0;
}
