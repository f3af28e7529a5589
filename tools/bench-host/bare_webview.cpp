// The bare platform for the benchmarks: the least a GTK + WebKitGTK program does for the two paths
// that scripts/bench-startup and scripts/bench-load-screen time in the app. Built by those scripts.
//   bare-webview first-paint
//       shows a static page; prints "first-paint <ms since the epoch>" after load and two animation
//       frames (as the app does under DRAVOLIN_REPORT_FIRST_PAINT), then quits.
//   bare-webview messages <calls> <reply-bytes>
//       waits until the page is idle and prints "ready"; then for each line read from standard
//       input waits until the page is idle again, runs one round of <calls> concurrent script
//       messages, each answered at once on the main thread with one prebuilt text of <reply-bytes>,
//       and prints "round <ms>" (first message sent to last answer received), or "error <message>".
//       Quits at the end of the input.
//   bare-webview page <html file>
//       shows the page, which runs a benchmark in the web view's own engine and posts its figures
//       to the "done" handler; prints "rounds <figures>", then quits.

#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The same wait as the end-to-end harness's App.waitForIdle, which the benchmarks use inside the app: five
// 50 ms timers in a row that each fire less than 15 ms late.
constexpr const char* kWaitForIdle = R"js(
const waitForIdle = async () => {
  for (let quiet = 0; quiet < 5; ) {
    const start = performance.now();
    await new Promise((resolve) => setTimeout(resolve, 50));
    quiet = performance.now() - start < 65 ? quiet + 1 : 0;
  }
};)js";

std::string reply_text;

void on_first_paint(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::printf("first-paint %lld\n", static_cast<long long>(now.count()));
    std::fflush(stdout);
    gtk_main_quit();
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
    JSCValue* value = jsc_value_new_string(jsc_value_get_context(message), reply_text.c_str());
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
    return TRUE;
}

void on_done(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    std::printf("rounds %s\n", text);
    std::fflush(stdout);
    g_free(text);
    gtk_main_quit();
}

void print_line(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    std::printf("%s\n", text);
    std::fflush(stdout);
    g_free(text);
}

// A line on standard input asks for one round; the end of the input ends the program.
gboolean on_input(GIOChannel* input, GIOCondition, gpointer view) {
    gchar* line = nullptr;
    if (g_io_channel_read_line(input, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }
    g_free(line);
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(view), "runRound()", -1, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
    return G_SOURCE_CONTINUE;
}

void add_script(WebKitUserContentManager* content, const std::string& source) {
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode != "first-paint" && !(mode == "messages" && argc == 4) && !(mode == "page" && argc == 3)) {
        std::fprintf(stderr, "usage: bare-webview first-paint | messages <calls> <reply-bytes> | page <html file>\n");
        return 2;
    }
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // The app's initial window size: painting a frame costs by the pixel.
    gtk_window_set_default_size(GTK_WINDOW(window), 1920, 1080);
    WebKitUserContentManager* content = webkit_user_content_manager_new();

    if (mode == "first-paint") {
        g_signal_connect(content, "script-message-received::firstPaint", G_CALLBACK(on_first_paint), nullptr);
        webkit_user_content_manager_register_script_message_handler(content, "firstPaint");
        add_script(content,
                   "addEventListener('load', () => requestAnimationFrame(() => requestAnimationFrame(() => "
                   "window.webkit.messageHandlers.firstPaint.postMessage(''))));");
    } else if (mode == "page") {
        g_signal_connect(content, "script-message-received::done", G_CALLBACK(on_done), nullptr);
        webkit_user_content_manager_register_script_message_handler(content, "done");
    } else {
        reply_text.assign(std::strtoul(argv[3], nullptr, 10), 'A');
        g_signal_connect(content, "script-message-with-reply-received::call", G_CALLBACK(on_message), nullptr);
        webkit_user_content_manager_register_script_message_handler_with_reply(content, "call", nullptr);
        g_signal_connect(content, "script-message-received::print", G_CALLBACK(print_line), nullptr);
        webkit_user_content_manager_register_script_message_handler(content, "print");
        add_script(content, std::string(kWaitForIdle) + "\nconst calls = " + argv[2] + R"js(;
const print = (line) => window.webkit.messageHandlers.print.postMessage(line);
addEventListener('load', async () => {
  await waitForIdle();
  print('ready');
});
// A round that fails says so instead of leaving its reader waiting for a line.
window.runRound = async () => {
  try {
    await waitForIdle();
    const start = performance.now();
    const answers = await Promise.all(Array.from({ length: calls }, (_, i) =>
      window.webkit.messageHandlers.call.postMessage(String(i))));
    const ms = performance.now() - start;
    if (answers.some((answer) => answer.length !== answers[0].length)) throw new Error('short answer');
    print(`round ${ms.toFixed(1)}`);
  } catch (error) {
    print(`error ${error}`);
  }
};)js");
    }

    GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    if (mode == "page") {
        gchar* uri = g_filename_to_uri(argv[2], nullptr, nullptr);
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri);
        g_free(uri);
    } else {
        webkit_web_view_load_html(WEBKIT_WEB_VIEW(view),
                                  "<!doctype html><html><head><title>bare</title></head>"
                                  "<body style=\"background:#1a1f29;color:#fff\"><h1>Bare page</h1></body></html>",
                                  "about:blank");
    }
    if (mode == "messages") {
        GIOChannel* input = g_io_channel_unix_new(0);
        g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), on_input, view);
    }
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
