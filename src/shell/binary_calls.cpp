#include "binary_calls.h"

#include <memory>
#include <string>
#include <vector>

#include "bridge/dispatch.h"
#include "gobject_ptr.h"
#include "main_thread.h"
#include "support/utf8_text.h"

namespace dravolin::shell {

namespace {

void finish(WebKitURISchemeRequest* request, const Reply& reply) {
    auto* text = new std::string(reply_wire_text(reply));
    const auto size = static_cast<gint64>(text->size());
    GBytes* bytes = g_bytes_new_with_free_func(
        text->data(), text->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, text);
    GObjectPtr<GInputStream> body(g_memory_input_stream_new_from_bytes(bytes));
    g_bytes_unref(bytes);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(body.get(), size);
    webkit_uri_scheme_response_set_status(response, reply.ok ? 200 : 400, reply.ok ? "OK" : "Bad Request");
    webkit_uri_scheme_response_set_content_type(response, "application/json");
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
}

void refuse(WebKitURISchemeRequest* request, std::string message) {
    finish(request, Reply{false, lossy_utf8(message)});
}

// The query's parameters; empty when it has none or cannot be read.
GHashTable* query_of(WebKitURISchemeRequest* request) {
    GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_ENCODED_QUERY, nullptr);
    GHashTable* params = nullptr;
    if (uri != nullptr && g_uri_get_query(uri) != nullptr)
        params = g_uri_parse_params(g_uri_get_query(uri), -1, "&", G_URI_PARAMS_NONE, nullptr);
    if (uri != nullptr) g_uri_unref(uri);
    return params != nullptr ? params : g_hash_table_new(g_str_hash, g_str_equal);
}

// Reads the whole body, at most kMaxBinaryArgBytes: the web process has already handed it over
// in memory, so this is one copy, not a wait.
Result<ByteBuffer> read_body(WebKitURISchemeRequest* request) {
    GObjectPtr<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    if (!stream) return ByteBuffer(bytes);
    constexpr std::size_t kChunk = std::size_t{4} << 20;
    for (;;) {
        const std::size_t at = bytes->size();
        if (at > kMaxBinaryArgBytes) return fail("The data sent to the host is too large.");
        bytes->resize(at + kChunk);
        gsize read = 0;
        GError* raw_error = nullptr;
        const gboolean ok =
            g_input_stream_read_all(stream.get(), bytes->data() + at, kChunk, &read, nullptr, &raw_error);
        GErrorPtr error(raw_error);
        bytes->resize(at + read);
        if (!ok) return fail(std::string("The data sent to the host could not be read: ") + error->message);
        if (read < kChunk) break;
    }
    return ByteBuffer(std::move(bytes));
}

}  // namespace

bool is_binary_call(WebKitURISchemeRequest* request) {
    const gchar* path = webkit_uri_scheme_request_get_path(request);
    return path != nullptr && std::string_view(path) == kBinaryCallPath;
}

void answer_binary_call(WebKitURISchemeRequest* request, const BridgeTarget& target) {
    if (!shows_interface(target.view, target.page_origin))
        return refuse(request, "Commands are only available to the Dravolin interface.");
    const gchar* method = webkit_uri_scheme_request_get_http_method(request);
    if (method == nullptr || std::string_view(method) != "POST") return refuse(request, "Malformed command call.");

    GHashTable* params = query_of(request);
    const auto* command = static_cast<const gchar*>(g_hash_table_lookup(params, "command"));
    const auto* args_text = static_cast<const gchar*>(g_hash_table_lookup(params, "args"));
    const std::string name = command != nullptr ? command : "";
    const Json args = Json::parse(args_text != nullptr ? args_text : "{}", nullptr, /*allow_exceptions=*/false);
    g_hash_table_unref(params);
    if (command == nullptr || !args.is_object()) return refuse(request, "Malformed command call.");

    Result<ByteBuffer> body = read_body(request);
    if (!body) return refuse(request, body.error());
    Result<PreparedCall> prepared = prepare_call(*target.commands, name, args, std::move(body).value());
    if (!prepared) return refuse(request, prepared.error());

    g_object_ref(request);
    Facilities* facilities = target.facilities;
    const TaskKind kind = prepared->command->kind;
    target.workers->submit(
        [request, call = std::move(prepared).value(), facilities] {
            auto reply = std::make_shared<Reply>(run_call(call, *facilities));
            post_to_main([request, reply] {
                finish(request, *reply);
                g_object_unref(request);
            });
        },
        kind);
}

}  // namespace dravolin::shell
