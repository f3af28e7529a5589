#pragma once
// Requests to the League client's local API (the LCU API): authenticated HTTPS GETs to 127.0.0.1
// whose JSON answers come back parsed, or a one-line message the commands show unchanged.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/json.h"
#include "bridge/result.h"
#include "league/lockfile.h"

namespace dravolin {

// A client that accepts the connection and never answers must not hold a command for ever.
struct LcuTimeouts {
    std::chrono::milliseconds connect{3000};
    std::chrono::milliseconds request{15000};
};

// One HTTP client for the LCU API. The client presents a self-signed certificate, so certificate
// and host-name checks are off for this client, which is only ever pointed at 127.0.0.1. Requests
// through one client reuse its connection.
class LcuHttpClient {
public:
    // Fails with "Could not create LCU HTTP client: ...".
    static Result<LcuHttpClient> create(const LcuTimeouts& timeouts = {});

    // One GET of `path` ("/lol-summoner/v1/current-summoner") with the lockfile's port, scheme and
    // password. The failure messages name the path, never the URL's credentials or headers.
    Result<Json> get(const LcuLockfile& lockfile, std::string_view path);

    // The limits of the requests that follow.
    void set_timeouts(const LcuTimeouts& timeouts);

    struct Handle;
    LcuHttpClient(LcuHttpClient&&) noexcept;
    LcuHttpClient& operator=(LcuHttpClient&&) noexcept;
    ~LcuHttpClient();

private:
    explicit LcuHttpClient(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
};

// One request through a client taken from a small set of idle ones and put back afterwards, so a
// poll reuses the connection the previous one left open instead of paying the TCP and TLS
// handshakes again. The lockfile is read for every request: a client that restarted on another
// port is reached at once (connections are only reused for the same port), and a connection the
// old client left behind is found closed and replaced.
Result<Json> lcu_get(const LcuLockfile& lockfile, std::string_view path, const LcuTimeouts& timeouts = {});

// Drops the idle clients and the connections they hold open: the League client went away, or a
// simulator is about to stop (a server that stops waits for its open connections to go quiet).
void close_idle_lcu_connections();

// A 2xx answer's body as the request routine reads it: the parsed document, or the invalid-JSON
// message for `path`.
Result<Json> parse_lcu_answer(std::string_view body, std::string_view path);

// "Basic " and the padded standard Base64 of "riot:<password>", on one line.
std::string lcu_authorization(std::string_view password);

}  // namespace dravolin
