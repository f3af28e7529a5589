/*
 * Answers requests on the app's own scheme whose body is a command's binary argument. On the main
 * thread answer_binary_call checks the page, the method and the query, then passes the body stream
 * to a worker, where answer reads it, prepares the call and runs it. The reply travels back to the
 * main thread and finish turns it into the response. Early refusals go through finish as well, so
 * the page reads success and failure in the same way.
 */
#include "binary_calls.h"

#include <memory>
#include <string>
#include <vector>

#include "bridge/dispatch.h"
#include "gobject_ptr.h"
#include "main_thread.h"
#include "support/stream_read.h"
#include "support/utf8_text.h"

namespace dravolin::shell {

namespace {

void finish(WebKitURISchemeRequest* request, const Reply& reply) {
    auto* text = new std::string(reply_wire_text(reply));
    const auto size = static_cast<gint64>(text->size());
    // The bytes borrow the string's buffer instead of copying it, and the free function deletes
    // the string with the last reference. The stream holds a reference of its own, so dropping
    // ours below leaves the text alive while the response is read.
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
    // The query stays percent-encoded here and is decoded after it has been split. An "&" inside
    // the arguments arrives as %26 and so stays part of its value; decoded first, it would cut the
    // JSON in two.
    GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_ENCODED_QUERY, nullptr);
    GHashTable* params = nullptr;
    if (uri != nullptr && g_uri_get_query(uri) != nullptr)
        params = g_uri_parse_params(g_uri_get_query(uri), -1, "&", G_URI_PARAMS_NONE, nullptr);
    if (uri != nullptr) g_uri_unref(uri);
    // Either way the caller receives a table it must unref, so its lookups need no null check.
    return params != nullptr ? params : g_hash_table_new(g_str_hash, g_str_equal);
}

Reply answer(const CommandTable& commands, const std::string& name, const Json& args, GInputStream* stream,
             Facilities& facilities) {
    // Read here, on a worker: a picture's pixels are megabytes, whose copy on the main thread held
    // the window up for a noticeable while.
    ByteBuffer body = std::make_shared<const std::vector<std::uint8_t>>();
    // A request without a body keeps the empty buffer made above, so prepare_call is given a
    // buffer in both cases.
    if (stream != nullptr) {
        Result<std::vector<std::uint8_t>> read = read_whole_stream(stream, kMaxBinaryArgBytes);
        if (!read) return Reply{false, lossy_utf8(read.error())};
        body = std::make_shared<const std::vector<std::uint8_t>>(std::move(read).value());
    }
    // Runs after the read, so a body that fails or exceeds the limit is reported before the
    // command's name or arguments are looked at.
    Result<PreparedCall> prepared = prepare_call(commands, name, args, std::move(body));
    if (!prepared) return Reply{false, lossy_utf8(prepared.error())};
    return run_call(*prepared, facilities);
}

}  // namespace

bool is_binary_call(WebKitURISchemeRequest* request) {
    const gchar* path = webkit_uri_scheme_request_get_path(request);
    return path != nullptr && std::string_view(path) == kBinaryCallPath;
}

void answer_binary_call(WebKitURISchemeRequest* request, const BridgeTarget& target) {
    // Judged by the page the view shows now, before the request's own contents are read, with the
    // same test and text as the bridge's on_invoke.
    if (!shows_interface(target.view, target.page_origin))
        return refuse(request, "Commands are only available to the Dravolin interface.");
    const gchar* method = webkit_uri_scheme_request_get_http_method(request);
    if (method == nullptr || std::string_view(method) != "POST") return refuse(request, "Malformed command call.");

    GHashTable* params = query_of(request);
    const auto* command = static_cast<const gchar*>(g_hash_table_lookup(params, "command"));
    const auto* args_text = static_cast<const gchar*>(g_hash_table_lookup(params, "args"));
    const std::string name = command != nullptr ? command : "";
    // Missing arguments count as an empty object. Text that is not JSON gives a discarded value
    // instead of an exception, which the is_object test below refuses along with arrays and plain
    // values.
    const Json args = Json::parse(args_text != nullptr ? args_text : "{}", nullptr, /*allow_exceptions=*/false);
    g_hash_table_unref(params);
    if (command == nullptr || !args.is_object()) return refuse(request, "Malformed command call.");

    // The body is read, the call prepared and run on a worker; only the answer comes back here.
    const Command* known = target.commands->find(name);
    // The pool needs a kind before the call is prepared; a name the table does not know is
    // submitted as local work and gets its answer from the worker like the rest.
    const TaskKind kind = known != nullptr ? known->kind : TaskKind::LocalWork;
    GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);  // owned by the task
    // Keeps the request alive while the worker runs; the matching unref follows finish on the main
    // thread, where WebKit's calls belong.
    g_object_ref(request);
    target.workers->submit(
        [request, name, args, stream, commands = target.commands, facilities = target.facilities] {
            GObjectPtr<GInputStream> body(stream);
            auto reply = std::make_shared<Reply>(answer(*commands, name, args, body.get(), *facilities));
            post_to_main([request, reply] {
                finish(request, *reply);
                g_object_unref(request);
            });
        },
        kind);
}

}  // namespace dravolin::shell
