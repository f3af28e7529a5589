#pragma once
// The shell's side of what command bodies may ask for: the native folder picker, the system opener,
// the clipboard (each run on the main thread while the calling worker waits) and the restart after
// an update.

#include <gtk/gtk.h>

#include "bridge/command.h"

namespace dravolin::shell {

class GtkFacilities : public Facilities {
public:
    // `automation_folder`: while WebDriver drives the app, the answer the folder picker gives
    // without showing itself ("" means cancelled).
    GtkFacilities(GtkWindow* parent, std::optional<std::string> automation_folder)
        : parent_(parent), automation_folder_(std::move(automation_folder)) {}

    std::optional<std::string> pick_folder(const std::string& title) override;
    std::optional<std::string> open_external(const std::string& url) override;
    std::optional<std::string> reveal_item(const std::string& path) override;
    void relaunch(const std::string& executable) override;
    std::optional<std::string> offer_png(std::string png) override;

    // What relaunch asked to start once the event loop has ended. Main thread only.
    const std::optional<std::string>& relaunch_target() const { return relaunch_target_; }

private:
    GtkWindow* parent_;
    std::optional<std::string> automation_folder_;
    std::optional<std::string> relaunch_target_;
};

// Hands a URL to the default handler; the error text when there is none. Main thread only.
std::optional<std::string> launch_default_for_uri(const std::string& uri);

}  // namespace dravolin::shell
