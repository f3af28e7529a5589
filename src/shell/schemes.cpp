/*
 * Answers the web view's requests for the two schemes from memory or an open file. Registration
 * ties a handler to a context together with a plain pointer to its data; each request then looks
 * up its content, wraps it in an input stream and leaves through finish(), which builds the
 * response. Lookup failures take the same way out through finish_text(). load_app_page() skips the
 * request path and passes the decompressed page straight to the view, falling back to the scheme
 * when it has no content.
 */
#include "schemes.h"

#include <gio/gunixinputstream.h>

#include <optional>
#include <string>

#include "binary_calls.h"
#include "gobject_ptr.h"

namespace dravolin::shell {

namespace {

// `body` stays the caller's: the response takes its own reference, so callers may drop theirs on
// return. A `length` of -1 means the size is not known.
void finish(WebKitURISchemeRequest* request, GInputStream* body, gint64 length, int status, const char* reason,
            const std::string& content_type) {
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(body, length);
    webkit_uri_scheme_response_set_status(response, status, reason);
    webkit_uri_scheme_response_set_content_type(response, content_type.c_str());
    // The page's fetch() sees only real headers, so the type goes there as well.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", content_type.c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, response);
    // The request holds the response from here on, so only our own reference is dropped.
    g_object_unref(response);
}

void finish_text(WebKitURISchemeRequest* request, int status, const char* reason) {
    // The stream reads `reason` in place, without copying or freeing it, so it must be a string
    // that outlives the response, as the literals passed here do.
    GObjectPtr<GInputStream> body(g_memory_input_stream_new_from_data(reason, -1, nullptr));
    finish(request, body.get(), -1, status, reason, "text/plain; charset=utf-8");
}

// The text handed over without a copy; the caller owns the reference.
GBytes* bytes_of(std::string&& text) {
    // The string moves to the heap first because the bytes point into its buffer: it has to stay
    // put until the last reference goes and the callback deletes it.
    auto* owned = new std::string(std::move(text));
    return g_bytes_new_with_free_func(
        owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, owned);
}

void serve_interface_file(WebKitURISchemeRequest* request, gpointer data) {
    const auto* app = static_cast<const AppScheme*>(data);
    // `calls` is read anew on each request, so it can be set after the scheme is registered. Calls
    // are tested before the file lookup, which would answer them with 404.
    if (app->calls != nullptr && is_binary_call(request)) return answer_binary_call(request, *app->calls);
    const EmbeddedFile* file = app->files->find(webkit_uri_scheme_request_get_path(request));
    if (file == nullptr) return finish_text(request, 404, "Not Found");
    std::optional<std::string> content = decompress(*file);
    if (!content) return finish_text(request, 500, "Internal Server Error");
    // Taken before the move below gives the text away.
    const auto size = static_cast<gint64>(content->size());
    GBytes* shared = bytes_of(std::move(*content));
    GObjectPtr<GInputStream> body(g_memory_input_stream_new_from_bytes(shared));
    // The stream holds its own reference to the bytes.
    g_bytes_unref(shared);
    finish(request, body.get(), size, 200, "OK", std::string(file->content_type));
}

void serve_local_file(WebKitURISchemeRequest* request, gpointer data) {
    const auto* scope = static_cast<const AssetScope*>(data);
    const std::string path = asset_url_path(webkit_uri_scheme_request_get_path(request));
    // Missing files and files outside the scope are answered alike, so the page learns nothing
    // about what lies outside.
    std::optional<ScopedFile> file = scope->open(path);
    if (!file) return finish_text(request, 403, "Forbidden");
    const auto size = static_cast<gint64>(file->size);
    // release() hands the descriptor to the stream, which closes it; keeping it in `file` too
    // would close it twice.
    GObjectPtr<GInputStream> stream(g_unix_input_stream_new(file->fd.release(), /*close_fd=*/TRUE));
    finish(request, stream.get(), size, 200, "OK", std::string(content_type_for(path)));
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const char* scheme, const AppScheme* app) {
    // The cast only fits the untyped data parameter: the handler turns the pointer back to const.
    // With no destroy callback, WebKit never frees it.
    webkit_web_context_register_uri_scheme(context, scheme, serve_interface_file, const_cast<AppScheme*>(app), nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
}

void load_app_page(WebKitWebView* view, const AssetTable& files, const std::string& path, const std::string& url) {
    const EmbeddedFile* file = files.find(path);
    std::optional<std::string> content = file != nullptr ? decompress(*file) : std::nullopt;
    if (!content) return webkit_web_view_load_uri(view, url.c_str());  // the scheme answers with its error page
    GBytes* page = bytes_of(std::move(*content));
    webkit_web_view_load_bytes(view, page, "text/html", "UTF-8", url.c_str());
    g_bytes_unref(page);
}

void register_asset_scheme(WebKitWebContext* context, const AssetScope* scope) {
    webkit_web_context_register_uri_scheme(context, "asset", serve_local_file, const_cast<AssetScope*>(scope), nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "asset");
}

}  // namespace dravolin::shell
