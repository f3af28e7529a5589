/*
 * Runs an HTTPS server on the loopback address that answers from a replaceable route table and
 * logs each request it handles. Every request goes through State::answer: record, check the
 * password, check the method, look up the route, apply a fault, write. Handler threads share the
 * table, the log and the stopping flag under one mutex. stop() raises the flag and wakes waiting
 * handlers before it joins the listener, so hanging or endless answers cannot hold up shutdown.
 */
#include "sim_server.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>
#include <openssl/crypto.h>

#include "self_signed_certificate.h"
#include "support/base64.h"

namespace lcu_sim {
namespace {

std::string expected_authorization(const std::string& password) {
    // HTTP Basic credentials are "user:password" in Base64; the user name is fixed as riot.
    return "Basic " + dravolin::base64("riot:" + password);
}

// Compares without an early exit so that response timing says nothing about the password.
bool same_secret(const std::string& given, const std::string& expected) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // buffers.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace

// Lives on the heap at a fixed address, which the handler and listener lambdas keep as a raw
// pointer. stop() joins the listener before this can be destroyed.
struct SimServer::State {
    SimConfig config;
    std::shared_ptr<const SimRoutes> routes;  // guarded by mutex; swapped whole by serve()
    std::string authorization;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread listener;
    std::uint16_t port = 0;

    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::vector<RecordedRequest> requests;

    void record(const httplib::Request& request) {
        // The client's port is kept because it tells connections apart, which connections() relies
        // on.
        RecordedRequest recorded{request.method, request.path, {}, request.remote_port};
        for (const auto& [name, value] : request.headers) recorded.headers.emplace_back(name, value);
        std::lock_guard lock(mutex);
        requests.push_back(std::move(recorded));
    }

    // Waits for `delay`, or until the server stops; a hang waits for the stop alone.
    void wait(const SimFault& fault) {
        // The condition variable releases the mutex while it waits, so other requests, serve() and
        // stop() are not blocked by a slow answer. The predicate also covers a stop that came
        // before the wait began.
        std::unique_lock lock(mutex);
        if (fault.hang)
            released.wait(lock, [this] { return stopping; });
        else if (fault.delay.count() > 0)
            released.wait_for(lock, fault.delay, [this] { return stopping; });
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        // Recording comes first, so refused requests appear in the log too.
        record(request);
        if (!same_secret(request.get_header_value("Authorization"), authorization)) {
            write(lcu_error_response(401, "Unauthorized"), response);
            response.set_header("WWW-Authenticate", "Basic realm=\"LeagueClient\"");
            return;
        }
        if (request.method != "GET") {
            write(lcu_error_response(405, "Method not allowed"), response);
            return;
        }
        std::shared_ptr<const SimRoutes> current;
        {
            // Only the pointer is copied under the lock. The shared ownership keeps this table
            // alive for the rest of the request even if serve() swaps in another meanwhile.
            std::lock_guard lock(mutex);
            current = routes;
        }
        const auto route = current->find(request.path);
        // The route's answer is copied, since the table is shared and const while the steps below
        // change the answer.
        SimResponse answer =
            route != current->end() ? route->second : lcu_error_response(404, "Invalid URI format: " + request.path);
        if (answer.fresh_body) {
            // Signing happens outside the lock, so it does not hold up other requests.
            auto body = answer.fresh_body();
            answer =
                body ? SimResponse{200, std::move(*body), "application/json"} : lcu_error_response(500, body.error());
        }
        // The fault is applied after the route is resolved, so it can also change a 404.
        // config.faults is read without the lock because nothing changes it after construction.
        if (const SimFault* fault = fault_for(config.faults, request.path)) {
            wait(*fault);
            // An endless answer bypasses apply_fault, so a status or body fault on the same
            // endpoint has no effect; a delay still runs first.
            if (fault->endless) return write_endless(response);
            answer = apply_fault(*fault, std::move(answer));
        }
        write(answer, response);
    }

    // "[0,0,0,..." in chunks for as long as the client reads and the simulator runs.
    void write_endless(httplib::Response& response) {
        response.status = 200;
        // The library calls this provider again and again until it returns false, which happens on
        // a stop or a failed write.
        response.set_chunked_content_provider("application/json", [this](std::size_t offset, httplib::DataSink& sink) {
            {
                // The lock ends with this block, before the write, which may block on a slow
                // client and would otherwise stall every other request.
                std::lock_guard lock(mutex);
                if (stopping) return false;
            }
            // Built once and shared by all endless answers: 32768 times two characters, or 64 KiB.
            static const std::string chunk = [] {
                std::string text;
                for (int i = 0; i < 32 * 1024; ++i) text += "0,";
                return text;
            }();
            // The offset counts bytes already sent, so the opening bracket goes out only on the
            // first call.
            if (offset == 0 && !sink.write("[", 1)) return false;
            return sink.write(chunk.data(), chunk.size());
        });
    }

    static void write(const SimResponse& answer, httplib::Response& response) {
        response.status = answer.status;
        response.body = answer.body;
        if (!answer.content_type.empty()) response.set_header("Content-Type", answer.content_type);
    }
};

SimServer::SimServer(SimConfig config) : state_(std::make_unique<State>()) {
    // The password and routes are taken before config is moved. The live table is state_->routes
    // from here on; config.routes has been moved from.
    state_->authorization = expected_authorization(config.password);
    state_->routes = std::make_shared<const SimRoutes>(std::move(config.routes));
    state_->config = std::move(config);
}

SimServer::~SimServer() { stop(); }

dravolin::Result<std::uint16_t> SimServer::start(std::uint16_t port) {
    // state_->server is set only after a successful bind, so a start that failed earlier can be
    // tried again.
    if (state_->server) return dravolin::fail("the simulator is already running");
    auto identity = make_self_signed_certificate();
    if (!identity) return dravolin::fail(identity.error());
    // The server takes its own references to the certificate and key.
    auto server = std::make_unique<httplib::SSLServer>(identity->certificate.get(), identity->key.get());
    if (!server->is_valid()) return dravolin::fail("could not set up TLS");

    State* state = state_.get();
    // A real client keeps connections open for many requests; the library's default of five would
    // make every batch reconnect.
    server->set_keep_alive_max_count(100000);
    // The library writes head and body separately; without this, delayed ACKs add ~40 ms a request.
    server->set_tcp_nodelay(true);
    // Answering before routing and returning Handled keeps the library's own routing out, so every
    // method and path reaches answer().
    server->set_pre_routing_handler([state](const httplib::Request& request, httplib::Response& response) {
        state->answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });

    int bound = -1;
    if (port == 0)
        bound = server->bind_to_any_port("127.0.0.1");
    else if (server->bind_to_port("127.0.0.1", port))
        bound = port;
    // Port 0 asks the system for a free port, and the number it chose is returned. A failed bind
    // leaves bound at -1 or below 1.
    if (bound <= 0) return dravolin::fail("could not listen on 127.0.0.1:" + std::to_string(port));

    state_->port = static_cast<std::uint16_t>(bound);
    state_->server = std::move(server);
    {
        std::lock_guard lock(state_->mutex);
        // Clears the flag left by an earlier stop(); otherwise waits would return at once and
        // endless answers would end immediately.
        state_->stopping = false;
    }
    state_->listener = std::thread([state] { state->server->listen_after_bind(); });
    // Until the listener runs, a stop() would not reach it; callers may stop at once.
    while (!state_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return state_->port;
}

void SimServer::stop() {
    if (!state_->server) return;
    {
        // The flag is changed under the mutex so that a handler cannot miss the wake-up between
        // testing the flag and starting to wait.
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->released.notify_all();
    state_->server->stop();
    // The join comes before the reset because the listener thread is still using the server
    // object. The request log is kept after a stop.
    if (state_->listener.joinable()) state_->listener.join();
    state_->server.reset();
}

std::uint16_t SimServer::port() const { return state_->port; }

void SimServer::serve(SimRoutes routes) {
    // The table is built before the lock is taken, so requests wait only for a pointer swap. Those
    // that already hold the old table finish with it.
    auto replacement = std::make_shared<const SimRoutes>(std::move(routes));
    std::lock_guard lock(state_->mutex);
    state_->routes = std::move(replacement);
}

std::vector<RecordedRequest> SimServer::requests() const {
    // Returns a copy, so the caller can read it while new requests are being added.
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::size_t SimServer::connections() const {
    std::lock_guard lock(state_->mutex);
    // Counts distinct client ports: requests from ports 50001, 50001 and 50002 give 2. A port that
    // the system reuses for a later connection is counted once.
    std::set<int> client_ports;
    for (const RecordedRequest& request : state_->requests) client_ports.insert(request.client_port);
    return client_ports.size();
}

}  // namespace lcu_sim
