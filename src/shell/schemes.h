#pragma once
// The two URI schemes the web view reads from the host: the interface's own scheme, serving the
// files built into the executable, and the asset scheme, serving local files inside the scope.

#include <webkit2/webkit2.h>

#include "asset_scope.h"
#include "embedded_assets.h"

namespace dravolin::shell {

// `files` and `scope` must outlive the web context.
void register_app_scheme(WebKitWebContext* context, const char* scheme, const AssetTable* files);
void register_asset_scheme(WebKitWebContext* context, const AssetScope* scope);

}  // namespace dravolin::shell
