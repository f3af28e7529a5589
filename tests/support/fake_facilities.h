/*
 * Answers the host's requests to the desktop from preset fields and keeps a record of what was
 * asked. A test fills in the outcomes first, lets the code under test call the overrides, then
 * reads the recorded lists.
 */
#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bridge/command.h"

namespace dravolin {

// Facilities for tests: the folder picker answers `picked_folder`; opened URLs, revealed paths,
// relaunches and clipboard pictures are recorded instead of reaching the system.
class FakeFacilities : public Facilities {
public:
    // Left empty, these three mean that no folder was picked and that opening and copying succeed.
    std::optional<std::string> picked_folder;
    std::optional<std::string> open_error;
    std::optional<std::string> clipboard_error;
    std::vector<std::string> dialog_titles, opened, revealed, relaunched, clipboard_pngs;

    std::optional<std::string> pick_folder(const std::string& title) override {
        std::lock_guard lock(mutex_);
        dialog_titles.push_back(title);
        return picked_folder;
    }
    std::optional<std::string> open_external(const std::string& url) override {
        std::lock_guard lock(mutex_);
        // Recorded even when open_error is set, unlike a refused picture in offer_png, which
        // leaves no record.
        opened.push_back(url);
        return open_error;
    }
    std::optional<std::string> reveal_item(const std::string& path) override {
        std::lock_guard lock(mutex_);
        revealed.push_back(path);
        return std::nullopt;
    }
    void relaunch(const std::string& executable) override {
        std::lock_guard lock(mutex_);
        relaunched.push_back(executable);
    }
    std::optional<std::string> offer_png(std::string png) override {
        std::lock_guard lock(mutex_);
        if (clipboard_error) return clipboard_error;
        clipboard_pngs.push_back(std::move(png));
        return std::nullopt;
    }

private:
    // Held only inside the overrides. The public fields are read and set without it, so touch them
    // when no call can be running.
    std::mutex mutex_;
};

}  // namespace dravolin
