#include "league/lcu_client.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include <curl/curl.h>

#include "league/error_body_text.h"
#include "league/http_status_text.h"
#include "support/base64.h"
#include "support/utf8_text.h"

namespace dravolin {
namespace {

constexpr const char* kCreateFailed = "Could not create LCU HTTP client: ";
constexpr const char* kUnreachable = "Could not reach the League client API: ";

struct CurlUrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CurlText {
    void operator()(char* text) const { curl_free(text); }
};

// libcurl wants its global set-up done once before the first handle, from one thread.
bool ensure_curl_initialised() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result == CURLE_OK;
}

// The body read so far, up to a limit; past it the transfer stops.
struct BodySink {
    std::string body;
    std::size_t limit = 0;
    bool too_large = false;
};

std::size_t append_body(char* data, std::size_t size, std::size_t count, void* target) {
    auto* sink = static_cast<BodySink*>(target);
    const std::size_t length = size * count;
    if (length > sink->limit - std::min(sink->limit, sink->body.size())) {
        sink->too_large = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    // An exception must not unwind through libcurl's C frames.
    try {
        sink->body.append(data, length);
    } catch (const std::bad_alloc&) {
        sink->too_large = true;
        return 0;
    }
    return length;
}

// Failures of a kept-alive connection that the League client closed while it was idle: the
// request went out (or tried to) and nothing came back.
bool lost_with_connection(CURLcode code) {
    return code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING;
}

LcuFailureKind transport_failure_kind(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:  // refused: nothing listens on the port, the client is gone
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_OUT_OF_MEMORY:
        case CURLE_FAILED_INIT: return LcuFailureKind::Unavailable;
        default: return LcuFailureKind::NoAnswer;
    }
}

std::string curl_description(CURLcode code, const char* detail) {
    return detail && *detail ? std::string(detail) : std::string(curl_easy_strerror(code));
}

// The lockfile's scheme is used as given, but whatever it holds, the request may only go to the
// loopback address: a scheme like "https://elsewhere/#" would otherwise carry the password away.
Result<std::unique_ptr<CURLU, CurlUrlFree>> loopback_url(const LcuLockfile& lockfile, std::string_view path) {
    const std::string text = lockfile.protocol + "://127.0.0.1:" + std::to_string(lockfile.port) + std::string(path);
    std::unique_ptr<CURLU, CurlUrlFree> url(curl_url());
    if (!url) return fail(std::string(kUnreachable) + "out of memory");
    if (const CURLUcode code = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0); code != CURLUE_OK)
        return fail(std::string(kUnreachable) + curl_url_strerror(code));
    char* host_text = nullptr;
    const CURLUcode host_code = curl_url_get(url.get(), CURLUPART_HOST, &host_text, 0);
    std::unique_ptr<char, CurlText> host(host_text);
    if (host_code != CURLUE_OK || std::string_view(host.get()) != "127.0.0.1")
        return fail(std::string(kUnreachable) + "the lockfile's protocol field does not make a URL for 127.0.0.1");
    return url;
}

Result<Json> parse_json(std::string_view body, std::string_view path) {
    const std::string invalid = "LCU returned invalid JSON for " + std::string(path) + ": ";
    try {
        return Json::parse(body);
    } catch (const Json::parse_error& error) {
        std::string description = error.what();
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads well.
        if (description.starts_with("[json.exception.")) {
            if (const auto end = description.find("] "); end != std::string::npos) description.erase(0, end + 2);
        }
        return fail(invalid + lossy_utf8(description));
    } catch (const Json::exception&) {
        // The one other way a document fails to parse: a number too large for a double (1e400, or
        // an integer of hundreds of digits). No value of it could be read, so it is no JSON to us.
        return fail(invalid + "a number is too large to be read");
    }
}

}  // namespace

struct LcuHttpClient::Handle {
    std::unique_ptr<CURL, CurlFree> curl;
    std::size_t max_answer_bytes = 0;
};

LcuHttpClient::LcuHttpClient(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
LcuHttpClient::LcuHttpClient(LcuHttpClient&&) noexcept = default;
LcuHttpClient& LcuHttpClient::operator=(LcuHttpClient&&) noexcept = default;
LcuHttpClient::~LcuHttpClient() = default;

Result<LcuHttpClient> LcuHttpClient::create(const LcuLimits& limits) {
    if (!ensure_curl_initialised()) return fail(std::string(kCreateFailed) + "libcurl could not be initialised");
    auto handle = std::make_unique<Handle>();
    handle->curl.reset(curl_easy_init());
    handle->max_answer_bytes = limits.max_answer_bytes;
    CURL* curl = handle->curl.get();
    if (!curl) return fail(std::string(kCreateFailed) + "libcurl could not make a handle");

    const CURLcode settings[] = {
        // The League client signs its API with its own certificate authority.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L),
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L),
        // A proxy cannot reach this machine's loopback address and must not see the password.
        curl_easy_setopt(curl, CURLOPT_PROXY, ""),
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count())),
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.request.count())),
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_body),
        // An announced length past the limit is refused before any of the body is read.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_answer_bytes)),
    };
    for (const CURLcode code : settings)
        if (code != CURLE_OK) return fail(std::string(kCreateFailed) + curl_easy_strerror(code));
    return LcuHttpClient(std::move(handle));
}

void LcuHttpClient::set_limits(const LcuLimits& limits) {
    CURL* curl = handle_->curl.get();
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.request.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_answer_bytes));
    handle_->max_answer_bytes = limits.max_answer_bytes;
}

LcuReply LcuHttpClient::fetch(const LcuLockfile& lockfile, std::string_view path) {
    CURL* curl = handle_->curl.get();
    auto url = loopback_url(lockfile, path);
    if (!url) return LcuReply{fail(url.error()), LcuFailureKind::Unavailable};

    std::unique_ptr<curl_slist, SlistFree> headers;
    for (const std::string& header :
         {"Authorization: " + lcu_authorization(lockfile.password), std::string("Accept: application/json")}) {
        curl_slist* extended = curl_slist_append(headers.get(), header.c_str());
        if (!extended) return LcuReply{fail(std::string(kUnreachable) + "out of memory"), LcuFailureKind::Unavailable};
        (void)headers.release();
        headers.reset(extended);
    }

    BodySink sink;
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_CURLU, url->get());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);

    CURLcode outcome = CURLE_OK;
    long status = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sink = BodySink{{}, handle_->max_answer_bytes, false};
        detail[0] = '\0';
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, attempt > 0 ? 1L : 0L);
        outcome = curl_easy_perform(curl);
        status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // Only a GET that got nothing back on a connection opened by an earlier request is sent
        // again: it cannot have been answered, and a GET changes nothing on the client. A time-out
        // or an answer of any kind is the client's word and stands.
        long new_connections = 1;
        long head_bytes = 0;
        curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &new_connections);
        curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &head_bytes);
        const bool reused = new_connections == 0;
        if (!(reused && lost_with_connection(outcome) && status == 0 && head_bytes == 0 && sink.body.empty())) break;
    }
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 0L);

    char* content_type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &content_type);
    const std::string content_type_text = content_type ? content_type : "";
    const bool too_large = sink.too_large || outcome == CURLE_FILESIZE_EXCEEDED;
    const std::string description =
        too_large ? "the answer is larger than " + std::to_string(handle_->max_answer_bytes) + " bytes"
                  : curl_description(outcome, detail);
    // The handle outlives this call's URL, headers and buffers: leave it pointing at none of them.
    curl_easy_setopt(curl, CURLOPT_CURLU, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    // No status means no response head arrived; with a status, only the body was lost.
    if (outcome != CURLE_OK && status == 0)
        return LcuReply{fail(kUnreachable + description), transport_failure_kind(outcome)};
    if (status < 200 || status > 299) {
        const std::string text = outcome == CURLE_OK ? decode_body_text(sink.body, content_type_text) : std::string();
        return LcuReply{fail("LCU returned " + http_status_text(status) + " for " + std::string(path) + ". " + text),
                        too_large ? LcuFailureKind::TooLarge : LcuFailureKind::ErrorStatus, status};
    }
    if (outcome != CURLE_OK)
        return LcuReply{fail("LCU returned invalid JSON for " + std::string(path) + ": " + description),
                        too_large ? LcuFailureKind::TooLarge : LcuFailureKind::BadBody, status};
    auto answer = parse_lcu_answer(sink.body, path);
    const bool parsed = answer.ok();
    return LcuReply{std::move(answer), parsed ? LcuFailureKind::Unavailable : LcuFailureKind::BadBody, status};
}

namespace {

// Clients between requests. A client is used by one thread at a time: it leaves the set while a
// request runs, so requests on several threads each get their own (libcurl's shared connection
// cache is not safe across threads). A few are kept: the commands that run side by side are few.
class IdleClients {
public:
    Result<LcuHttpClient> take(const LcuLimits& limits) {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                LcuHttpClient client = std::move(idle_.back());
                idle_.pop_back();
                client.set_limits(limits);
                return client;
            }
        }
        return LcuHttpClient::create(limits);
    }

    void give_back(LcuHttpClient client) {
        std::lock_guard lock(mutex_);
        if (idle_.size() < kKept) idle_.push_back(std::move(client));
    }

    void clear() {
        std::vector<LcuHttpClient> closing;
        {
            std::lock_guard lock(mutex_);
            closing.swap(idle_);
        }
    }

private:
    static constexpr std::size_t kKept = 4;
    std::mutex mutex_;
    std::vector<LcuHttpClient> idle_;
};

IdleClients& idle_clients() {
    // Never destroyed: a command thread may still hand a client back while the process exits.
    static auto* clients = new IdleClients;
    return *clients;
}

}  // namespace

LcuReply lcu_fetch(const LcuLockfile& lockfile, std::string_view path, const LcuLimits& limits) {
    auto client = idle_clients().take(limits);
    if (!client) return LcuReply{fail(client.error()), LcuFailureKind::Unavailable};
    LcuReply reply = client->fetch(lockfile, path);
    idle_clients().give_back(std::move(*client));
    return reply;
}

Result<Json> lcu_get(const LcuLockfile& lockfile, std::string_view path, const LcuLimits& limits) {
    return lcu_fetch(lockfile, path, limits).answer;
}

void close_idle_lcu_connections() { idle_clients().clear(); }

Result<Json> parse_lcu_answer(std::string_view body, std::string_view path) { return parse_json(body, path); }

std::string lcu_authorization(std::string_view password) { return "Basic " + base64("riot:" + std::string(password)); }

}  // namespace dravolin
