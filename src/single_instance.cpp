#include "single_instance.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixsocketaddress.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace dravolin {

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const {
        if (object) g_object_unref(object);
    }
};
template <class T>
using Owned = std::unique_ptr<T, GObjectUnref>;

struct GFreeText {
    void operator()(gchar* text) const { g_free(text); }
};

// A folder in which no other user can create, replace or reach a socket: ours, and writable by
// nobody else.
bool private_folder(const std::string& folder) {
    struct stat info {};
    return !folder.empty() && ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The data folder's hash keeps the sockets of different data folders apart. The socket goes into
// the runtime folder when that is private, else into the data folder when that is; empty when
// neither is, since a socket in a folder others can write can be taken by them first.
std::string socket_path_for(const std::string& data_dir, const std::string& runtime_dir) {
    std::unique_ptr<gchar, GFreeText> digest(g_compute_checksum_for_string(G_CHECKSUM_SHA256, data_dir.c_str(), -1));
    const std::string name = "/dravolin-" + std::string(digest.get()).substr(0, 32) + ".sock";
    if (private_folder(runtime_dir)) return runtime_dir + name;
    if (private_folder(data_dir)) return data_dir + name;
    return {};
}

bool fits_socket_address(const std::string& path) { return path.size() < sizeof(sockaddr_un{}.sun_path); }

Owned<GSocketAddress> address_for(const std::string& path) {
    return Owned<GSocketAddress>(g_unix_socket_address_new(path.c_str()));
}

bool peer_is_this_user(GSocketConnection* connection) {
    GError* error = nullptr;
    Owned<GCredentials> credentials(g_socket_get_credentials(g_socket_connection_get_socket(connection), &error));
    if (!credentials) {
        g_clear_error(&error);
        return false;
    }
    const uid_t peer = g_credentials_get_unix_user(credentials.get(), &error);
    g_clear_error(&error);
    return peer == ::getuid();
}

bool ask_running_instance(const std::string& path) {
    if (path.empty() || !fits_socket_address(path)) return false;
    Owned<GSocketClient> client(g_socket_client_new());
    g_socket_client_set_timeout(client.get(), 3);
    auto address = address_for(path);
    // The running instance may have taken the lock a moment ago and not be listening yet.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (attempt > 0) g_usleep(100 * 1000);
        Owned<GSocketConnection> connection(
            g_socket_client_connect(client.get(), G_SOCKET_CONNECTABLE(address.get()), nullptr, nullptr));
        if (!connection) continue;
        // The connection itself is the request: the running instance raises its window as soon as
        // it accepts. A listener of another user is not our app, whatever it answers.
        return peer_is_this_user(connection.get());
    }
    return false;
}

}  // namespace

struct InstanceLock::Listener {
    Owned<GSocketService> service;
    std::function<void()> on_activate;
};

namespace {

gboolean on_incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer data) {
    if (peer_is_this_user(connection)) static_cast<InstanceLock::Listener*>(data)->on_activate();
    return FALSE;
}

}  // namespace

InstanceLock::InstanceLock(int fd, std::string socket_path) : fd_(fd), socket_path_(std::move(socket_path)) {}

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::string& data_dir, const std::string& runtime_dir,
                                                    Outcome& outcome, std::string& error) {
    if (g_mkdir_with_parents(data_dir.c_str(), 0700) != 0) {
        error = "could not create " + data_dir + ": " + std::strerror(errno);
        outcome = Outcome::Failed;
        return nullptr;
    }
    const std::string lock_path = data_dir + "/dravolin.lock";
    int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "could not open " + lock_path + ": " + std::strerror(errno);
        outcome = Outcome::Failed;
        return nullptr;
    }
    const std::string path = socket_path_for(data_dir, runtime_dir);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        outcome = ask_running_instance(path) ? Outcome::HandedOver : Outcome::Unreachable;
        return nullptr;
    }
    outcome = Outcome::Acquired;
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd, path));
}

InstanceLock::~InstanceLock() {
    if (listener_) {
        g_socket_service_stop(listener_->service.get());
        g_socket_listener_close(G_SOCKET_LISTENER(listener_->service.get()));
        ::unlink(socket_path_.c_str());
    }
    ::close(fd_);  // releases the lock
}

std::optional<std::string> InstanceLock::listen(std::function<void()> on_activate) {
    if (socket_path_.empty())
        return "neither the runtime folder nor the data folder is private to this user, so no socket is opened";
    if (!fits_socket_address(socket_path_)) return "the socket path " + socket_path_ + " is too long";
    // Whoever listened here before us is gone (we hold the lock): its socket file is stale.
    ::unlink(socket_path_.c_str());
    auto listener = std::make_unique<Listener>();
    listener->service.reset(g_socket_service_new());
    listener->on_activate = std::move(on_activate);
    auto address = address_for(socket_path_);
    GError* raw_error = nullptr;
    if (!g_socket_listener_add_address(G_SOCKET_LISTENER(listener->service.get()), address.get(), G_SOCKET_TYPE_STREAM,
                                       G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, &raw_error)) {
        std::string message = raw_error ? raw_error->message : "the socket could not be opened";
        g_clear_error(&raw_error);
        return message;
    }
    ::chmod(socket_path_.c_str(), 0600);
    g_signal_connect(listener->service.get(), "incoming", G_CALLBACK(on_incoming), listener.get());
    g_socket_service_start(listener->service.get());
    listener_ = std::move(listener);
    return std::nullopt;
}

}  // namespace dravolin
