#pragma once
// The two URI schemes the web view reads from the host: the interface's own scheme, serving the
// files built into the executable, and the asset scheme, serving local files inside the scope.

#include <webkit2/webkit2.h>

#include <string>

#include "asset_scope.h"
#include "bridge.h"
#include "embedded_assets.h"

namespace dravolin::shell {

// What the app's scheme answers from: the interface's files, and the binary command calls once the
// bridge is up (until then such a call finds no file).
struct AppScheme {
    const AssetTable* files;
    const BridgeTarget* calls = nullptr;
};

// `app` and `scope` must outlive the web context.
void register_app_scheme(WebKitWebContext* context, const char* scheme, const AppScheme* app);
void register_asset_scheme(WebKitWebContext* context, const AssetScope* scope);

// Opens the embedded HTML page at `path` under its address `url` on the app's scheme, handing the
// page over with the navigation. Fetched through the scheme instead, the page waits on this thread
// behind the window's first, empty frame, which in software rendering holds the start back by about
// a tenth of a second in most starts. The page's address and origin are the scheme's either way,
// and everything it loads, reloads included, goes through the scheme.
void load_app_page(WebKitWebView* view, const AssetTable& files, const std::string& path, const std::string& url);

}  // namespace dravolin::shell
