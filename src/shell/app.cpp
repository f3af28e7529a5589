#include "app.h"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "automation.h"
#include "bridge.h"
#include "compositing.h"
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

// Step 1: the display, and the names the desktop shows for the app.
bool open_display(const AppContext& context) {
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "Dravolin could not start: no display is available for its window.\n");
        return false;
    }
    g_set_application_name(context.config.identity.name.c_str());
    g_set_prgname(context.config.identity.identifier.c_str());
    return true;
}

// Step 2: this start becomes the one instance on its data folder, or hands over to the running one
// and ends (nullptr, with the exit code).
std::unique_ptr<InstanceLock> take_instance(const AppContext& context, int& exit_code) {
    InstanceLock::Outcome outcome;
    std::string error;
    std::unique_ptr<InstanceLock> lock =
        InstanceLock::acquire(context.data_dir, g_get_user_runtime_dir(), outcome, error);
    switch (outcome) {
        case InstanceLock::Outcome::Acquired: return lock;
        case InstanceLock::Outcome::HandedOver:
            std::fprintf(stderr, "Dravolin is already running; its window was brought to the front.\n");
            exit_code = 0;
            return nullptr;
        case InstanceLock::Outcome::Unreachable:
            std::fprintf(stderr,
                         "Dravolin is already running with the data folder %s but did not answer; close it and try "
                         "again.\n",
                         context.data_dir.c_str());
            break;
        case InstanceLock::Outcome::Failed:
            std::fprintf(stderr, "Dravolin could not start: %s\n", error.c_str());
            break;
    }
    exit_code = 1;
    return nullptr;
}

// Step 3: the web context: storage in the data folders, the user's languages, the two schemes.
GObjectPtr<WebKitWebContext> make_web_context(AppContext& context, const AppScheme& app_scheme) {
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
    register_app_scheme(web_context.get(), context.config.scheme.c_str(), &app_scheme);
    register_asset_scheme(web_context.get(), &context.asset_scope);
    return web_context;
}

// Step 4: the view, with the window's background showing until the page paints.
WebKitWebView* make_view(WebKitWebContext* web_context, WebKitUserContentManager* content, const AppContext& context) {
    GObjectPtr<WebKitSettings> settings(webkit_settings_new());
    // The interface is our own code; letting it write the clipboard after an await keeps
    // "copy" working when the picture is rendered asynchronously.
    webkit_settings_set_javascript_can_access_clipboard(settings.get(), TRUE);
    if (!use_compositing(rendering_facts(process_env, context.automation))) {
        webkit_settings_set_hardware_acceleration_policy(settings.get(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
#ifdef DRAVOLIN_DEV_SERVER
    webkit_settings_set_enable_developer_extras(settings.get(), TRUE);
#endif
    WebKitWebView* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,
                                                       "user-content-manager", content, "settings", settings.get(),
                                                       "is-controlled-by-automation", context.automation, nullptr));
    const Rgb& bg = context.config.window.background;
    GdkRGBA background{bg.red / 255.0, bg.green / 255.0, bg.blue / 255.0, 1.0};
    webkit_web_view_set_background_color(view, &background);
    return view;
}

// Step 5: what the page reaches the host through: the command bridge and the navigation policy.
// Lives until the event loop ends.
struct Bridge {
    GtkFacilities facilities;
    WorkerPool workers;
    BridgeTarget target;
    NavigationTarget navigation;

    Bridge(AppContext& context, GtkWindow* window, WebKitWebView* view)
        : facilities(window, context.automation_folder),
          target{&context.commands, &facilities, &workers, view, page_origin(context)},
          navigation{{page_origin(context)}} {}
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    void connect(WebKitUserContentManager* content, WebKitWebView* view, const Json& deployment) {
        install_bridge(content, &target, deployment);
        install_navigation_policy(view, &navigation);
    }
};

// Step 6: the window shows the view on the entry page; closing either ends the event loop.
void show(GtkWindow* window, WebKitWebView* view, const AppContext& context) {
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
#ifdef DRAVOLIN_DEV_SERVER
    webkit_web_view_load_uri(view, entry_url(context).c_str());
#else
    load_app_page(view, context.interface_files, context.config.window.entry_path, entry_url(context));
#endif
    gtk_widget_show_all(GTK_WIDGET(window));
    gtk_window_present(window);
}

void start_detached(const std::string& executable) {
    gchar* argv[] = {const_cast<gchar*>(executable.c_str()), nullptr};
    GError* raw_error = nullptr;
    if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &raw_error)) {
        GErrorPtr error(raw_error);
        std::fprintf(stderr, "Dravolin was updated but could not start again: %s\n",
                     error ? error->message : "unknown error");
    }
}

}  // namespace

int run(AppContext& context) {
    if (!open_display(context)) return 1;
    int exit_code = 0;
    std::unique_ptr<InstanceLock> lock = take_instance(context, exit_code);
    if (!lock) return exit_code;

    // Listen for later starts at once, so that a second launch right behind this one finds us.
    GtkWindow* window = nullptr;
    if (auto listen_error = lock->listen([&window] {
            if (window != nullptr) gtk_window_present(window);
        })) {
        // Not fatal: a later start then reports that it could not reach this one.
        std::fprintf(stderr, "Dravolin: later starts will not find this window: %s\n", listen_error->c_str());
    }
    window = create_main_window(context.config.window, context.interface_files);

    AppScheme app_scheme{&context.interface_files};
    GObjectPtr<WebKitWebContext> web_context = make_web_context(context, app_scheme);
    GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
    WebKitWebView* view = make_view(web_context.get(), content.get(), context);
    if (context.automation) allow_automation(web_context.get(), view, context);

    Bridge bridge(context, window, view);
    bridge.connect(content.get(), view, context.deployment);
    app_scheme.calls = &bridge.target;
    if (g_getenv("DRAVOLIN_REPORT_FIRST_PAINT") != nullptr) report_first_paint(content.get());

    show(window, view, context);
    gtk_main();

    // An installed update: the new executable starts once this one holds no lock on the data
    // folder; this one ends with exit code 0 either way.
    if (const std::optional<std::string> relaunch = bridge.facilities.relaunch_target()) {
        lock.reset();
        start_detached(*relaunch);
    }
    return 0;
}

}  // namespace dravolin::shell
