#pragma once
// The command bridge: a script injected at document start defines window.__DRAVOLIN__.invoke,
// which posts {command, args} to the host; the host checks and decodes the call on the main thread,
// runs the command body on a worker and replies on the main thread.

#include <webkit2/webkit2.h>

#include <string>

#include "bridge/command.h"
#include "bridge/json.h"
#include "bridge/worker_pool.h"

namespace dravolin::shell {

struct BridgeTarget {
    const CommandTable* commands;
    Facilities* facilities;
    WorkerPool* workers;
    WebKitWebView* view;      // calls are answered only while it shows the interface
    std::string page_origin;  // e.g. "dravolin://localhost"
};

// Whether the view shows the interface itself: commands are answered only then.
bool shows_interface(WebKitWebView* view, const std::string& origin);

// The document-start script: the bridge object plus the deployment settings for the interface.
// `binary_calls_url` is where binary calls go (see binary_calls.h); empty, the bridge offers none.
std::string bridge_script(const Json& deployment, const std::string& binary_calls_url);

// Installs the script and the message handler on `manager`, before the first load. `target`
// must outlive the web view.
void install_bridge(WebKitUserContentManager* manager, BridgeTarget* target, const Json& deployment);

}  // namespace dravolin::shell
