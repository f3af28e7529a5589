#pragma once
// One running Dravolin per web-view data folder: two processes cannot share its storage (the
// second one's IndexedDB is locked out), so a second start hands over to the first and exits.

#include <functional>
#include <memory>
#include <string>

namespace dravolin::shell {

class InstanceLock {
public:
    enum class Outcome { Acquired, HandedOver, Unreachable, Failed };

    // Takes the lock on `data_dir` (creating the folder). When another process holds it, asks that
    // process to bring its window forward.
    static std::unique_ptr<InstanceLock> acquire(const std::string& data_dir, Outcome& outcome, std::string& error);
    ~InstanceLock();

    // While the lock is held, later starts on the same folder call `on_activate` on the main loop.
    void listen(std::function<void()> on_activate);

private:
    InstanceLock(int fd, std::string socket_name);
    int fd_;
    std::string socket_name_;
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace dravolin::shell
