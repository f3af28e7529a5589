#include "single_instance.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixsocketaddress.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gobject_ptr.h"

namespace dravolin::shell {

namespace {

// Abstract socket names are per network namespace, not per file, so they cannot go stale and need
// no path-length budget; the data folder's hash keeps folders apart.
std::string socket_name_for(const std::string& data_dir) {
    GCharPtr digest(g_compute_checksum_for_string(G_CHECKSUM_SHA256, data_dir.c_str(), -1));
    return "dravolin-" + std::string(digest.get()).substr(0, 32);
}

GObjectPtr<GSocketAddress> address_for(const std::string& name) {
    return GObjectPtr<GSocketAddress>(
        g_unix_socket_address_new_with_type(name.c_str(), -1, G_UNIX_SOCKET_ADDRESS_ABSTRACT));
}

bool ask_running_instance(const std::string& name) {
    GObjectPtr<GSocketClient> client(g_socket_client_new());
    g_socket_client_set_timeout(client.get(), 3);
    auto address = address_for(name);
    GObjectPtr<GSocketConnection> connection;
    // The running instance may have taken the lock a moment ago and not be listening yet.
    for (int attempt = 0; attempt < 20 && !connection; ++attempt) {
        if (attempt > 0) g_usleep(100 * 1000);
        connection.reset(g_socket_client_connect(client.get(), G_SOCKET_CONNECTABLE(address.get()), nullptr, nullptr));
    }
    // The connection itself is the request: the running instance raises its window as soon as it
    // accepts, and may close the socket before anything could be written to it.
    return connection != nullptr;
}

}  // namespace

struct InstanceLock::Listener {
    GObjectPtr<GSocketService> service;
    std::function<void()> on_activate;
};

InstanceLock::InstanceLock(int fd, std::string socket_name) : fd_(fd), socket_name_(std::move(socket_name)) {}

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::string& data_dir, Outcome& outcome, std::string& error) {
    if (g_mkdir_with_parents(data_dir.c_str(), 0700) != 0) {
        error = "could not create " + data_dir + ": " + std::strerror(errno);
        outcome = Outcome::Failed;
        return nullptr;
    }
    const std::string lock_path = data_dir + "/dravolin.lock";
    int fd = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "could not open " + lock_path + ": " + std::strerror(errno);
        outcome = Outcome::Failed;
        return nullptr;
    }
    const std::string name = socket_name_for(data_dir);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        outcome = ask_running_instance(name) ? Outcome::HandedOver : Outcome::Unreachable;
        return nullptr;
    }
    outcome = Outcome::Acquired;
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd, name));
}

InstanceLock::~InstanceLock() {
    if (listener_) g_socket_service_stop(listener_->service.get());
    close(fd_);  // releases the lock
}

void InstanceLock::listen(std::function<void()> on_activate) {
    auto listener = std::make_unique<Listener>();
    listener->service.reset(g_socket_service_new());
    listener->on_activate = std::move(on_activate);
    auto address = address_for(socket_name_);
    GError* raw_error = nullptr;
    if (!g_socket_listener_add_address(G_SOCKET_LISTENER(listener->service.get()), address.get(), G_SOCKET_TYPE_STREAM,
                                       G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, &raw_error)) {
        // Not fatal: a later start then reports that it could not reach this one.
        GErrorPtr error(raw_error);
        std::fprintf(stderr, "Dravolin: later starts will not find this window: %s\n", error ? error->message : "");
        return;
    }
    g_signal_connect(listener->service.get(), "incoming",
                     G_CALLBACK(+[](GSocketService*, GSocketConnection*, GObject*, gpointer data) -> gboolean {
                         static_cast<Listener*>(data)->on_activate();
                         return FALSE;
                     }),
                     listener.get());
    g_socket_service_start(listener->service.get());
    listener_ = std::move(listener);
}

}  // namespace dravolin::shell
