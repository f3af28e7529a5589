#include "app.h"

#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bridge.h"
#include "facilities.h"
#include "gobject_ptr.h"
#include "navigation.h"
#include "schemes.h"
#include "single_instance.h"
#include "window.h"

namespace dravolin::shell {

namespace {

std::string entry_url(const AppContext& context) {
#ifdef DRAVOLIN_DEV_SERVER
    return context.config.dev_server + "/";
#else
    return context.config.origin + context.config.window.entry_path;
#endif
}

std::string page_origin(const AppContext& context) {
#ifdef DRAVOLIN_DEV_SERVER
    return context.config.dev_server;
#else
    return context.config.origin;
#endif
}

GObjectPtr<WebKitWebContext> make_web_context(const AppContext& context) {
    GObjectPtr<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
        "base-data-directory", context.data_dir.c_str(), "base-cache-directory", context.cache_dir.c_str(), nullptr));
    GObjectPtr<WebKitWebContext> web_context(webkit_web_context_new_with_website_data_manager(data.get()));
    // Without this the page's navigator.languages says en-US whatever the user chose.
    if (!context.languages.empty()) {
        std::vector<const gchar*> languages;
        for (const std::string& language : context.languages) languages.push_back(language.c_str());
        languages.push_back(nullptr);
        webkit_web_context_set_preferred_languages(web_context.get(), languages.data());
    }
    return web_context;
}

WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer view) {
    return WEBKIT_WEB_VIEW(view);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    const auto* context = static_cast<const AppContext*>(g_object_get_data(G_OBJECT(data), "dravolin-context"));
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, context->config.identity.name.c_str());
    webkit_application_info_set_version(info, 0, 5, 5);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), data);
}

// Benchmarks ask the app to report when the page has painted for the first time, then quit.
void install_first_paint_report(WebKitUserContentManager* manager) {
    g_signal_connect(manager, "script-message-received::dravolinFirstPaint",
                     G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
                         const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch());
                         std::printf("first-paint %lld\n", static_cast<long long>(now.count()));
                         std::fflush(stdout);
                         gtk_main_quit();
                     }),
                     nullptr);
    webkit_user_content_manager_register_script_message_handler(manager, "dravolinFirstPaint");
    WebKitUserScript* script = webkit_user_script_new(
        "addEventListener('load', () => requestAnimationFrame(() => requestAnimationFrame(() => "
        "window.webkit.messageHandlers.dravolinFirstPaint.postMessage(''))));",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
}

}  // namespace

int run(AppContext& context) {
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "Dravolin could not start: no display is available for its window.\n");
        return 1;
    }
    g_set_application_name(context.config.identity.name.c_str());
    g_set_prgname(context.config.identity.identifier.c_str());

    InstanceLock::Outcome outcome;
    std::string lock_error;
    std::unique_ptr<InstanceLock> lock =
        InstanceLock::acquire(context.data_dir, g_get_user_runtime_dir(), outcome, lock_error);
    switch (outcome) {
        case InstanceLock::Outcome::Acquired: break;
        case InstanceLock::Outcome::HandedOver:
            std::fprintf(stderr, "Dravolin is already running; its window was brought to the front.\n");
            return 0;
        case InstanceLock::Outcome::Unreachable:
            std::fprintf(stderr,
                         "Dravolin is already running with the data folder %s but did not answer; close it and try "
                         "again.\n",
                         context.data_dir.c_str());
            return 1;
        case InstanceLock::Outcome::Failed:
            std::fprintf(stderr, "Dravolin could not start: %s\n", lock_error.c_str());
            return 1;
    }

    // Listen for later starts at once, so that a second launch right behind this one finds us.
    GtkWindow* window = nullptr;
    if (auto listen_error = lock->listen([&window] {
            if (window != nullptr) gtk_window_present(window);
        })) {
        // Not fatal: a later start then reports that it could not reach this one.
        std::fprintf(stderr, "Dravolin: later starts will not find this window: %s\n", listen_error->c_str());
    }
    window = create_main_window(context.config.window, context.interface_files);

    GObjectPtr<WebKitWebContext> web_context = make_web_context(context);
    register_app_scheme(web_context.get(), context.config.scheme.c_str(), &context.interface_files);
    register_asset_scheme(web_context.get(), &context.asset_scope);

    GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
    WebKitSettings* settings = webkit_settings_new();
    // The interface is our own code; letting it write the clipboard after an await keeps
    // "copy" working when the picture is rendered asynchronously.
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
#ifdef DRAVOLIN_DEV_SERVER
    webkit_settings_set_enable_developer_extras(settings, TRUE);
#endif

    if (context.automation) webkit_web_context_set_automation_allowed(web_context.get(), TRUE);
    WebKitWebView* view = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", web_context.get(), "user-content-manager", content.get(), "settings",
        settings, "is-controlled-by-automation", context.automation ? TRUE : FALSE, nullptr));
    if (context.automation) {
        g_object_set_data(G_OBJECT(view), "dravolin-context", &context);
        g_signal_connect(web_context.get(), "automation-started", G_CALLBACK(on_automation_started), view);
    }
    const Rgb& bg = context.config.window.background;
    GdkRGBA background{bg.red / 255.0, bg.green / 255.0, bg.blue / 255.0, 1.0};
    webkit_web_view_set_background_color(view, &background);

    GtkFacilities facilities(window, context.automation_folder);
    WorkerPool workers;
    BridgeTarget bridge{&context.commands, &context.permissions, &facilities, &workers, view, page_origin(context)};
    install_bridge(content.get(), &bridge, context.deployment);
    if (g_getenv("DRAVOLIN_REPORT_FIRST_PAINT") != nullptr) install_first_paint_report(content.get());

    NavigationTarget navigation{{page_origin(context)}};
    install_navigation_policy(view, &navigation);
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    webkit_web_view_load_uri(view, entry_url(context).c_str());
    gtk_widget_show_all(GTK_WIDGET(window));
    gtk_window_present(window);

    gtk_main();
    return 0;
}

}  // namespace dravolin::shell
