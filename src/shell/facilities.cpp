#include "facilities.h"

#include <gio/gio.h>

#include <memory>

#include "gobject_ptr.h"
#include "main_thread.h"

namespace dravolin::shell {

namespace {

using MaybeText = std::optional<std::string>;

struct PickerRequest {
    std::function<void(MaybeText)> deliver;
};

void on_picker_response(GtkNativeDialog* dialog, gint response, gpointer data) {
    std::unique_ptr<PickerRequest> request(static_cast<PickerRequest*>(data));
    MaybeText folder;
    if (response == GTK_RESPONSE_ACCEPT) {
        GCharPtr name(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
        if (name) folder = std::string(name.get());
    }
    g_object_unref(dialog);
    request->deliver(std::move(folder));
}

// The clipboard keeps the encoded file and hands it to every program that asks for it, until
// another program takes the clipboard.
void serve_png(GtkClipboard*, GtkSelectionData* selection, guint, gpointer owner) {
    const auto* png = static_cast<const std::string*>(owner);
    gtk_selection_data_set(selection, gdk_atom_intern_static_string("image/png"), 8,
                           reinterpret_cast<const guchar*>(png->data()), static_cast<gint>(png->size()));
}

void release_png(GtkClipboard*, gpointer owner) { delete static_cast<std::string*>(owner); }

std::optional<std::string> put_png_on_clipboard(std::string png) {
    static const GtkTargetEntry targets[] = {{const_cast<gchar*>("image/png"), 0, 0}};
    auto* owned = new std::string(std::move(png));
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    if (!gtk_clipboard_set_with_data(clipboard, targets, G_N_ELEMENTS(targets), serve_png, release_png, owned)) {
        delete owned;
        return "The system clipboard could not be taken.";
    }
    // A clipboard manager, where the desktop runs one, keeps the picture after the app closes.
    gtk_clipboard_set_can_store(clipboard, nullptr, 0);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> launch_default_for_uri(const std::string& uri) {
    GError* raw_error = nullptr;
    if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &raw_error)) return std::nullopt;
    GErrorPtr error(raw_error);
    return "Could not open " + uri + ": " + (error ? error->message : "no application handles it") + ".";
}

std::optional<std::string> GtkFacilities::pick_folder(const std::string& title) {
    if (automation_folder_) {
        if (automation_folder_->empty()) return std::nullopt;
        return automation_folder_;
    }
    GtkWindow* parent = parent_;
    return await_on_main<MaybeText>([title, parent](std::function<void(MaybeText)> deliver) {
        GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
            title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Select", "_Cancel");
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
        g_signal_connect(dialog, "response", G_CALLBACK(on_picker_response), new PickerRequest{std::move(deliver)});
        // Shown without a nested main loop: the window and every other command keep running.
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
    });
}

std::optional<std::string> GtkFacilities::open_external(const std::string& url) {
    return await_on_main<MaybeText>(
        [url](std::function<void(MaybeText)> deliver) { deliver(launch_default_for_uri(url)); });
}

std::optional<std::string> GtkFacilities::reveal_item(const std::string& path) {
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) return "Could not find " + path + ".";
    GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
    GCharPtr uri(g_file_get_uri(file.get()));
    // The desktop's file manager selects the item itself when it offers FileManager1 (GDBus is
    // thread-safe, so this runs on the worker).
    if (GObjectPtr<GDBusConnection> bus{g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)}) {
        const gchar* uris[] = {uri.get(), nullptr};
        GVariant* reply = g_dbus_connection_call_sync(
            bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
            "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
        if (reply != nullptr) {
            g_variant_unref(reply);
            return std::nullopt;
        }
    }
    // Otherwise open the folder that holds it.
    GObjectPtr<GFile> parent(g_file_get_parent(file.get()));
    GCharPtr parent_uri(g_file_get_uri(parent ? parent.get() : file.get()));
    return open_external(parent_uri.get());
}

std::optional<std::string> GtkFacilities::offer_png(std::string png) {
    auto shared = std::make_shared<std::string>(std::move(png));
    return await_on_main<MaybeText>(
        [shared](std::function<void(MaybeText)> deliver) { deliver(put_png_on_clipboard(std::move(*shared))); });
}

void GtkFacilities::relaunch(const std::string& executable) {
    // The event loop ends before the reply to the install could reach the page: a successful
    // install never answers, the program simply ends. The new one is started by run() once this
    // process has let go of the data folder, or it would hand over to us and exit.
    post_to_main([this, executable] {
        relaunch_target_ = executable;
        gtk_main_quit();
    });
}

}  // namespace dravolin::shell
