/*
 * Performs a single blocking GET with libcurl and collects the answer in memory up to the caller's
 * limit. The address is checked before a handle is made, and the options then confine the
 * transfer, redirects included, to permitted protocols. While it runs, libcurl hands each piece of
 * the body to append_capped, which can stop it. Transport failures become messages, whereas an
 * HTTP error status is a normal answer that the caller must judge.
 */
#include "update/update_http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace dravolin {

namespace {

struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CurlUrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextFree {
    void operator()(char* text) const { curl_free(text); }
};

// Global initialisation must come before the first handle. call_once makes concurrent first
// callers wait for it, and the stored result means a failure is reported again on later calls, not
// retried.
bool curl_ready() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result == CURLE_OK;
}

// Shared between update_http_get and the write callback. The flag is needed because libcurl
// reports the callback's refusal only as a general write error.
struct Body {
    std::string bytes;
    std::size_t limit;
    bool too_large = false;
};

// libcurl's write callback, called once per piece. With a limit of 10 and 8 bytes held, a piece of
// 4 is refused whole because 12 exceeds 10; a piece of 2 still fits.
std::size_t append_capped(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<Body*>(target);
    const std::size_t length = size * count;
    if (body->bytes.size() + length > body->limit) {
        body->too_large = true;
        return 0;  // makes libcurl stop with a write error
    }
    body->bytes.append(data, length);
    return length;
}

// curl_url_get allocates the text and leaves it to the caller, hence the owner that releases it
// with curl_free. A part that is absent gives an empty string.
std::string url_part(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
    std::unique_ptr<char, CurlTextFree> text(raw);
    return text.get();
}

// Whole-name comparison, so a longer host that merely begins with "localhost" does not match.
// libcurl gives an IPv6 host with its brackets.
bool is_loopback_host(const std::string& host) { return host == "127.0.0.1" || host == "[::1]" || host == "localhost"; }

std::string mib_text(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MiB"; }

}  // namespace

// The host and scheme come from libcurl's own URL parser, not from a search in the text, so user
// names or paths that mention localhost do not count as the host.
bool update_url_allowed(const std::string& url) {
    std::unique_ptr<CURLU, CurlUrlFree> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = url_part(parsed.get(), CURLUPART_SCHEME);
    if (scheme == "https") return true;
    return scheme == "http" && is_loopback_host(url_part(parsed.get(), CURLUPART_HOST));
}

Result<HttpAnswer> update_http_get(const std::string& url, const UpdateHttpLimits& limits, const std::string& what) {
    if (!update_url_allowed(url))
        return fail("Dravolin fetches " + what + " only over HTTPS, and " + url + " is not an HTTPS address.");
    if (!curl_ready()) return fail("Could not fetch " + what + ": libcurl could not be initialised.");
    std::unique_ptr<CURL, CurlFree> handle(curl_easy_init());
    if (!handle) return fail("Could not fetch " + what + ": libcurl could not make a handle.");
    CURL* curl = handle.get();

    const bool https = url.starts_with("https:");
    Body body{.bytes = {}, .limit = limits.max_bytes};
    // libcurl writes here during the transfer, so the buffer has to live as long as the handle
    // uses it. Starting it empty lets the error path below tell whether a detailed reason was
    // given.
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for timeouts, which is required where several threads run.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Redirects stay on HTTPS (a download service usually sends one); the loopback stand-in has none.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, https ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    if (!https) curl_easy_setopt(curl, CURLOPT_PROXY, "");  // a proxy cannot reach our loopback
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connect.count()));
    // With the defaults, a transfer averaging under 512 bytes a second for 60 seconds is aborted.
    // No limit is set on the total time.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.min_bytes_per_second);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall.count()));
    // Catches a body whose announced size is already too large before it is read; append_capped
    // covers sizes that are not announced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_capped);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    const CURLcode outcome = curl_easy_perform(curl);

    // Has to precede the general error branch: a stop by append_capped also makes `outcome` an
    // error, and its text would not mention the size.
    if (body.too_large || outcome == CURLE_FILESIZE_EXCEEDED)
        return fail("Could not fetch " + what + ": it is larger than " + mib_text(limits.max_bytes) + ".");
    if (outcome != CURLE_OK) {
        const std::string reason = *detail ? detail : curl_easy_strerror(outcome);
        return fail("Could not fetch " + what + ": " + reason + ".");
    }
    HttpAnswer answer;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    answer.body = std::move(body.bytes);
    return answer;
}

}  // namespace dravolin
