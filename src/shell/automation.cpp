/*
 * Ties the app's view to WebDriver sessions and to the start-up measurement, two paths that share
 * no state. allow_automation leaves a small heap record on a signal of the web context; when a
 * session starts, the handler uses it to describe the application and to offer the existing view.
 * report_first_paint injects a script that posts one message after load, and the handler of that
 * message prints the time and ends the main loop.
 */
#include "automation.h"

#include <chrono>
#include <cstdio>

#include "update/semantic_version.h"

namespace dravolin::shell {

namespace {

struct AutomationTarget {
    WebKitWebView* view;
    const AppContext* context;
};

// Hands the session the window's own view instead of making a new one. WebKit expects a view built
// with "is-controlled-by-automation", which make_view sets from the same flag that leads run to
// call allow_automation.
WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    const auto* target = static_cast<const AutomationTarget*>(data);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, target->context->config.identity.name.c_str());
    // The version this executable reports, which an update test's older build sets apart.
    if (auto version = parse_semantic_version(target->context->config.identity.version))
        webkit_application_info_set_version(info, static_cast<guint64>(version->major),
                                            static_cast<guint64>(version->minor), static_cast<guint64>(version->patch));
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), target->view);
}

void on_first_paint(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
    // Wall-clock time rather than a steady clock, so that another process can subtract its own
    // start time from it.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::printf("first-paint %lld\n", static_cast<long long>(now.count()));
    // Output to a pipe is block-buffered, so without the flush the line could wait until the
    // process exits.
    std::fflush(stdout);
    gtk_main_quit();
}

}  // namespace

void allow_automation(WebKitWebContext* web_context, WebKitWebView* view, const AppContext& context) {
    webkit_web_context_set_automation_allowed(web_context, TRUE);
    // Lives as long as the web context, which lives as long as the process.
    auto* target = new AutomationTarget{view, &context};
    // The closure's destroy function frees the record once the handler is disconnected, at the
    // latest with the web context.
    g_signal_connect_data(
        web_context, "automation-started", G_CALLBACK(on_automation_started), target,
        [](gpointer data, GClosure*) { delete static_cast<AutomationTarget*>(data); }, GConnectFlags(0));
}

void report_first_paint(WebKitUserContentManager* manager) {
    // Connected before the handler is registered, so that no message can arrive unheard.
    g_signal_connect(manager, "script-message-received::dravolinFirstPaint", G_CALLBACK(on_first_paint), nullptr);
    webkit_user_content_manager_register_script_message_handler(manager, "dravolinFirstPaint");
    // An animation frame callback runs before its frame is painted; the second, nested one runs a
    // frame later, when the first has had its turn to paint.
    WebKitUserScript* script = webkit_user_script_new(
        "addEventListener('load', () => requestAnimationFrame(() => requestAnimationFrame(() => "
        "window.webkit.messageHandlers.dravolinFirstPaint.postMessage(''))));",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}

}  // namespace dravolin::shell
