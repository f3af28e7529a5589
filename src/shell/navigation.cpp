#include "navigation.h"

#include "facilities.h"
#include "navigation_policy.h"

namespace dravolin::shell {

namespace {

// Applies the verdict for one navigation action; true when the navigation may go ahead.
bool apply(WebKitNavigationAction* action, bool new_window, const NavigationTarget* target) {
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const guint modifiers = webkit_navigation_action_get_modifiers(action);
    // Ctrl- or Shift-clicks ask for a new window even on a plain link.
    new_window = new_window || (modifiers & (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) != 0;
    NavigationRequest request{uri ? uri : "", new_window, webkit_navigation_action_is_user_gesture(action) != FALSE};
    switch (decide_navigation(request, target->own_origins)) {
        case NavigationVerdict::Allow: return true;
        case NavigationVerdict::OpenExternally: launch_default_for_uri(request.uri.data()); return false;
        case NavigationVerdict::Refuse: return false;
    }
    return false;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;  // responses: WebKit's default handling
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    if (apply(action, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION, static_cast<NavigationTarget*>(data))) {
        webkit_policy_decision_use(decision);
    } else {
        webkit_policy_decision_ignore(decision);
    }
    return TRUE;
}

// window.open() arrives here without a policy decision; the app never opens a second window.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
    apply(action, true, static_cast<NavigationTarget*>(data));
    return nullptr;
}

}  // namespace

void install_navigation_policy(WebKitWebView* view, NavigationTarget* target) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), target);
    g_signal_connect(view, "create", G_CALLBACK(on_create), target);
}

}  // namespace dravolin::shell
