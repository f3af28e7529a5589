/*
 * Builds the top-level window from its configuration, then adds two things that need work of their
 * own: a background colour set through CSS and an icon decoded from the embedded files. A missing
 * or undecodable icon is not an error; the window just goes without.
 */
#include "window.h"

#include <cstdio>
#include <string>

#include "gobject_ptr.h"

namespace dravolin::shell {

namespace {

void set_icon(GtkWindow* window, const AssetTable& files) {
    const EmbeddedFile* icon = files.find("/dravolin-icon.png");
    if (icon == nullptr) return;
    std::optional<std::string> png = decompress(*icon);
    if (!png) return;
    GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    // Closing ends the decoding, so the picture is fetched only after both calls succeed. The
    // loader owns it and the window takes its own reference.
    if (gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(png->data()), png->size(), nullptr) &&
        gdk_pixbuf_loader_close(loader.get(), nullptr))
        gtk_window_set_icon(window, gdk_pixbuf_loader_get_pixbuf(loader.get()));
}

void set_background(GtkWindow* window, const Rgb& colour) {
    char css[96];
    // Two padded hex digits per channel: 18, 10 and 255 give #120aff.
    std::snprintf(css, sizeof css, "window { background-color: #%02x%02x%02x; }", colour.red, colour.green,
                  colour.blue);
    GObjectPtr<GtkCssProvider> provider(gtk_css_provider_new());
    gtk_css_provider_load_from_data(provider.get(), css, -1, nullptr);
    // Added to this window's own style context, so the rule does not reach the widgets inside it.
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(provider.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

}  // namespace

GtkWindow* create_main_window(const WindowConfig& config, const AssetTable& interface_files) {
    GtkWindow* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_role(window, config.label.c_str());
    gtk_window_set_title(window, config.title.c_str());
    gtk_window_set_default_size(window, config.width, config.height);
    GdkGeometry limits{};
    limits.min_width = config.min_width;
    limits.min_height = config.min_height;
    // The hint flag makes GTK read the minimum fields only; the zeros left in the others have no
    // effect.
    gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(window, config.resizable);
    gtk_window_set_decorated(window, config.decorations);
    gtk_window_set_deletable(window, config.closable);
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_NORMAL);  // maximizable and minimizable
    gtk_window_set_focus_on_map(window, config.focused);
    set_background(window, config.background);
    set_icon(window, interface_files);
    return window;
}

}  // namespace dravolin::shell
