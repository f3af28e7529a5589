#include "league/lcu_client.h"

#include <mutex>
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

std::size_t append_body(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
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
};

LcuHttpClient::LcuHttpClient(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
LcuHttpClient::LcuHttpClient(LcuHttpClient&&) noexcept = default;
LcuHttpClient& LcuHttpClient::operator=(LcuHttpClient&&) noexcept = default;
LcuHttpClient::~LcuHttpClient() = default;

Result<LcuHttpClient> LcuHttpClient::create(const LcuTimeouts& timeouts) {
    if (!ensure_curl_initialised()) return fail(std::string(kCreateFailed) + "libcurl could not be initialised");
    auto handle = std::make_unique<Handle>();
    handle->curl.reset(curl_easy_init());
    CURL* curl = handle->curl.get();
    if (!curl) return fail(std::string(kCreateFailed) + "libcurl could not make a handle");

    const CURLcode settings[] = {
        // The League client signs its API with its own certificate authority.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L),
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L),
        // A proxy cannot reach this machine's loopback address and must not see the password.
        curl_easy_setopt(curl, CURLOPT_PROXY, ""),
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count())),
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.request.count())),
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_body),
    };
    for (const CURLcode code : settings)
        if (code != CURLE_OK) return fail(std::string(kCreateFailed) + curl_easy_strerror(code));
    return LcuHttpClient(std::move(handle));
}

void LcuHttpClient::set_timeouts(const LcuTimeouts& timeouts) {
    CURL* curl = handle_->curl.get();
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.request.count()));
}

Result<Json> LcuHttpClient::get(const LcuLockfile& lockfile, std::string_view path) {
    CURL* curl = handle_->curl.get();
    auto url = loopback_url(lockfile, path);
    if (!url) return fail(url.error());

    std::unique_ptr<curl_slist, SlistFree> headers;
    for (const std::string& header :
         {"Authorization: " + lcu_authorization(lockfile.password), std::string("Accept: application/json")}) {
        curl_slist* extended = curl_slist_append(headers.get(), header.c_str());
        if (!extended) return fail(std::string(kUnreachable) + "out of memory");
        (void)headers.release();
        headers.reset(extended);
    }

    std::string body;
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_CURLU, url->get());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    const CURLcode outcome = curl_easy_perform(curl);

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* content_type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &content_type);
    const std::string content_type_text = content_type ? content_type : "";
    const std::string description = curl_description(outcome, detail);
    // The handle outlives this call's URL, headers and buffers: leave it pointing at none of them.
    curl_easy_setopt(curl, CURLOPT_CURLU, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    // No status means no response head arrived; with a status, only the body was lost.
    if (outcome != CURLE_OK && status == 0) return fail(kUnreachable + description);
    if (status < 200 || status > 299) {
        const std::string text = outcome == CURLE_OK ? decode_body_text(body, content_type_text) : std::string();
        return fail("LCU returned " + http_status_text(status) + " for " + std::string(path) + ". " + text);
    }
    if (outcome != CURLE_OK) return fail("LCU returned invalid JSON for " + std::string(path) + ": " + description);
    return parse_lcu_answer(body, path);
}

namespace {

// Clients between requests. A client is used by one thread at a time: it leaves the set while a
// request runs, so requests on several threads each get their own (libcurl's shared connection
// cache is not safe across threads). A few are kept: the commands that run side by side are few.
class IdleClients {
public:
    Result<LcuHttpClient> take(const LcuTimeouts& timeouts) {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                LcuHttpClient client = std::move(idle_.back());
                idle_.pop_back();
                client.set_timeouts(timeouts);
                return client;
            }
        }
        return LcuHttpClient::create(timeouts);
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

Result<Json> lcu_get(const LcuLockfile& lockfile, std::string_view path, const LcuTimeouts& timeouts) {
    auto client = idle_clients().take(timeouts);
    if (!client) return fail(client.error());
    auto answer = client->get(lockfile, path);
    idle_clients().give_back(std::move(*client));
    return answer;
}

void close_idle_lcu_connections() { idle_clients().clear(); }

Result<Json> parse_lcu_answer(std::string_view body, std::string_view path) { return parse_json(body, path); }

std::string lcu_authorization(std::string_view password) { return "Basic " + base64("riot:" + std::string(password)); }

}  // namespace dravolin
