#pragma once
#include <gtk/gtk.h>

#include "config.h"
#include "embedded_assets.h"

namespace dravolin::shell {

// The main window as configured (title, sizes, background before the page paints, icon from the
// embedded page icon). Not yet shown.
GtkWindow* create_main_window(const WindowConfig& config, const AssetTable& interface_files);

}  // namespace dravolin::shell
