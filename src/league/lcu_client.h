#pragma once
// Requests to the League client's local API (the LCU API): authenticated HTTPS GETs to 127.0.0.1
// whose JSON answers come back parsed, or a one-line message the commands show unchanged.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/json.h"
#include "league/lockfile.h"
#include "support/result.h"

namespace dravolin {

struct LcuLimits {
    // A client that accepts the connection and never answers must not hold a command for ever.
    std::chrono::milliseconds connect{3000};
    std::chrono::milliseconds request{15000};
    // The largest answer read. A full collection's skins answer is a few megabytes; a client that
    // sends without end must not grow this process until memory runs out.
    std::size_t max_answer_bytes = 64 * 1024 * 1024;
    // The chroma requests of one collection read stop when this much time has passed since the
    // read began, so a client that stalls each of them cannot hold the read for many minutes.
    std::chrono::milliseconds collection_read{60000};
};

// Why a request gave no value. The status poll tells "nobody is signed in" from "could not tell"
// by it.
enum class LcuFailureKind {
    Unavailable,  // no client to ask: connection refused, no URL for the lockfile, no HTTP client
    NoAnswer,     // time-out, connection dropped or reset, TLS failure: no complete answer head
    ErrorStatus,  // an answer with a status outside 200 to 299
    BadBody,      // a 2xx answer whose body is cut off or is not JSON
    TooLarge,     // an answer larger than max_answer_bytes
};

// A request's outcome: the answer (or its message), and for a failure, what kind it was.
struct LcuReply {
    Result<Json> answer;
    LcuFailureKind failure = LcuFailureKind::Unavailable;  // meaningful only when !answer
    long status = 0;                                       // the answer's status; 0 when none came
};

// One HTTP client for the LCU API. The client presents a self-signed certificate, so certificate
// and host-name checks are off for this client, which is only ever pointed at 127.0.0.1. Requests
// through one client reuse its connection.
class LcuHttpClient {
public:
    // Fails with "Could not create LCU HTTP client: ...".
    static Result<LcuHttpClient> create(const LcuLimits& limits = {});

    // One GET of `path` ("/lol-summoner/v1/current-summoner") with the lockfile's port, scheme and
    // password. The failure messages name the path, never the URL's credentials or headers.
    Result<Json> get(const LcuLockfile& lockfile, std::string_view path) { return fetch(lockfile, path).answer; }
    // The same request, with the kind of failure. A request sent on a kept-alive connection that
    // fails before any byte of an answer arrives is sent once more on a fresh connection: the
    // League client may have closed the idle connection just as the request went out.
    LcuReply fetch(const LcuLockfile& lockfile, std::string_view path);

    // The limits of the requests that follow.
    void set_limits(const LcuLimits& limits);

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
Result<Json> lcu_get(const LcuLockfile& lockfile, std::string_view path, const LcuLimits& limits = {});
LcuReply lcu_fetch(const LcuLockfile& lockfile, std::string_view path, const LcuLimits& limits = {});

// Drops the idle clients and the connections they hold open: the League client went away, or a
// simulator is about to stop (a server that stops waits for its open connections to go quiet).
void close_idle_lcu_connections();

// A 2xx answer's body as the request routine reads it: the parsed document, or the invalid-JSON
// message for `path`.
Result<Json> parse_lcu_answer(std::string_view body, std::string_view path);

// "Basic " and the padded standard Base64 of "riot:<password>", on one line.
std::string lcu_authorization(std::string_view password);

}  // namespace dravolin
