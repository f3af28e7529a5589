#include "bridge.h"

#include <memory>

#include "binary_calls.h"
#include "bridge/dispatch.h"
#include "gobject_ptr.h"
#include "main_thread.h"
#include "support/utf8_text.h"

namespace dravolin::shell {

namespace {

constexpr const char* kHandler = "dravolin";

// The page sees invoke() resolve with the command's JSON value or reject with its message text.
constexpr const char* kBridgeScript = R"js((() => {
  const channel = window.webkit.messageHandlers.dravolin;
  const binaryCalls = __BINARY_CALLS__;
  // A rejection carries its message as a JSON string, so that the whole text arrives.
  const textOf = (raw) => {
    try {
      const text = JSON.parse(raw);
      return typeof text === "string" ? text : raw;
    } catch {
      return raw;
    }
  };
  const messageOf = (error) => textOf(error && typeof error.message === "string" ? error.message : String(error));
  const encoded = (command, args) => JSON.stringify({ command: String(command), args: args === undefined ? {} : args });
  const invoke = (command, args) => {
    let message;
    try {
      message = encoded(command, args);
    } catch (error) {
      return Promise.reject(`Arguments for ${command} could not be encoded: ${error.message}`);
    }
    // A data URL comes as it stands (a load-screen picture's runs to hundreds of kilobytes); every
    // other result is JSON text, which never begins with "data:".
    return channel.postMessage(message).then(
      (text) => (text.startsWith("data:") ? text : JSON.parse(text)),
      (error) => { throw messageOf(error); });
  };
  // A command whose binary argument (an ArrayBuffer) travels as the body of a request on the app's
  // scheme, as bytes; the other arguments and the answer are as invoke's.
  const send = (command, args, bytes) => {
    let url;
    try {
      url = `${binaryCalls}?command=${encodeURIComponent(String(command))}` +
        `&args=${encodeURIComponent(JSON.stringify(args === undefined ? {} : args))}`;
    } catch (error) {
      return Promise.reject(`Arguments for ${command} could not be encoded: ${error.message}`);
    }
    return fetch(url, { method: "POST", body: bytes, cache: "no-store" }).then(
      (response) => response.text().then((text) => {
        if (!response.ok) throw textOf(text);
        return JSON.parse(text);
      }),
      (error) => { throw messageOf(error); });
  };
  // Where binary calls go, for a worker of the page to make them itself (the bridge object lives
  // only on the page's thread): the same requests, answered the same way.
  const bridge = binaryCalls ? { invoke, send, binaryCalls } : { invoke };
  Object.defineProperty(window, "__DRAVOLIN__", {
    value: Object.freeze({ ...bridge, deployment: Object.freeze(__DEPLOYMENT__) }),
  });
})();)js";

// One reply in flight: kept alive (reply and its JS context) until the worker's answer is delivered.
struct PendingReply {
    WebKitScriptMessageReply* reply;
    JSCContext* js;

    PendingReply(WebKitScriptMessageReply* reply_, JSCContext* js_)
        : reply(webkit_script_message_reply_ref(reply_)), js(JSC_CONTEXT(g_object_ref(js_))) {}
    ~PendingReply() {
        webkit_script_message_reply_unref(reply);
        g_object_unref(js);
    }
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;

    void answer(const Reply& result) {
        if (!result.ok) return webkit_script_message_reply_return_error_message(reply, reply_wire_text(result).c_str());
        // A result's wire text is its payload as it stands; it is used in place, since a
        // load-screen picture would otherwise be copied once more on the main thread.
        JSCValue* value = jsc_value_new_string(js, result.payload.c_str());
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
    }
};

void reject(WebKitScriptMessageReply* reply, std::string message) {
    webkit_script_message_reply_return_error_message(reply, reply_wire_text(Reply{false, lossy_utf8(message)}).c_str());
}

gboolean on_invoke(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
    const auto* target = static_cast<const BridgeTarget*>(data);
    if (!shows_interface(target->view, target->page_origin)) {
        reject(reply, "Commands are only available to the Dravolin interface.");
        return TRUE;
    }
    std::string text;
    if (jsc_value_is_string(message)) text = GCharPtr(jsc_value_to_string(message)).get();
    Json call = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!call.is_object() || !call.contains("command") || !call["command"].is_string()) {
        reject(reply, "Malformed command call.");
        return TRUE;
    }
    Result<PreparedCall> prepared =
        prepare_call(*target->commands, call["command"].get<std::string>(), call.value("args", Json(nullptr)));
    if (!prepared) {
        reject(reply, prepared.error());
        return TRUE;
    }
    auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(message));
    Facilities* facilities = target->facilities;
    const TaskKind kind = prepared->command->kind;
    target->workers->submit(
        [pending, call = std::move(prepared).value(), facilities] {
            auto result = std::make_shared<Reply>(run_call(call, *facilities));
            post_to_main([pending, result] { pending->answer(*result); });
        },
        kind);
    return TRUE;
}

}  // namespace

bool shows_interface(WebKitWebView* view, const std::string& origin) {
    const gchar* uri = webkit_web_view_get_uri(view);
    return uri != nullptr && std::string_view(uri).starts_with(origin + "/");
}

std::string bridge_script(const Json& deployment, const std::string& binary_calls_url) {
    std::string script = kBridgeScript;
    const std::string calls_placeholder = "__BINARY_CALLS__";
    script.replace(script.find(calls_placeholder), calls_placeholder.size(),
                   Json(binary_calls_url).dump(-1, ' ', true, Json::error_handler_t::replace));
    const std::string placeholder = "__DEPLOYMENT__";
    // JSON text is a valid JavaScript expression; the dump escapes everything outside ASCII, so no
    // line separator or other character can end the expression early. Values are checked when
    // they are read; should bytes that are no UTF-8 slip through all the same, they become U+FFFD
    // rather than end the program.
    script.replace(script.find(placeholder), placeholder.size(),
                   deployment.dump(-1, ' ', true, Json::error_handler_t::replace));
    return script;
}

void install_bridge(WebKitUserContentManager* manager, BridgeTarget* target, const Json& deployment) {
    g_signal_connect(manager, "script-message-with-reply-received::dravolin", G_CALLBACK(on_invoke), target);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandler, nullptr);
#ifdef DRAVOLIN_DEV_SERVER
    // The page comes from the development server, another origin than the app's scheme: the
    // interface then takes the browser's paths for what would be binary calls.
    const std::string binary_calls_url;
#else
    const std::string binary_calls_url = target->page_origin + kBinaryCallPath;
#endif
    const std::string source = bridge_script(deployment, binary_calls_url);
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}

}  // namespace dravolin::shell
