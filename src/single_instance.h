#pragma once
// One running Dravolin per web-view data folder: two processes cannot share its storage (the
// second one's IndexedDB is locked out), so a second start hands over to the first and exits.
// The hand-over goes through a socket in a folder only this user can enter, and each side checks
// that the other runs as the same user: nobody else can raise the window or take the hand-over.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dravolin {

class InstanceLock {
public:
    enum class Outcome { Acquired, HandedOver, Unreachable, Failed };

    // Takes the lock on `data_dir` (creating the folder). When another process holds it, asks that
    // process to bring its window forward. `runtime_dir` is the user's private runtime folder
    // (XDG_RUNTIME_DIR); when it is not private to this user, the data folder holds the socket.
    static std::unique_ptr<InstanceLock> acquire(const std::string& data_dir, const std::string& runtime_dir,
                                                 Outcome& outcome, std::string& error);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // While the lock is held, later starts on the same folder by the same user call `on_activate`
    // on the default main context. A message text when later starts will not find this one.
    std::optional<std::string> listen(std::function<void()> on_activate);

    const std::string& socket_path() const { return socket_path_; }

    struct Listener;  // the socket service, shared with its signal handler

private:
    InstanceLock(int fd, std::string socket_path);
    int fd_;
    std::string socket_path_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace dravolin
