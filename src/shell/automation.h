#pragma once
// Hooks for the app's own test and measurement tools: WebDriver automation (DRAVOLIN_AUTOMATION=1)
// and the first-paint report of the start-up benchmark (DRAVOLIN_REPORT_FIRST_PAINT).

#include <webkit2/webkit2.h>

#include "app_context.h"

namespace dravolin::shell {

// Lets WebDriver sessions drive `view`, the app's one view. `context` and `view` must outlive the
// web context.
void allow_automation(WebKitWebContext* web_context, WebKitWebView* view, const AppContext& context);

// Prints "first-paint <milliseconds since the epoch>" once the page has painted, then quits.
void report_first_paint(WebKitUserContentManager* manager);

}  // namespace dravolin::shell
