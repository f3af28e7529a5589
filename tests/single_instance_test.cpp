#include <gtest/gtest.h>

#include <gio/gio.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "single_instance.h"
#include "support/temp_folder.h"

namespace dravolin {
namespace {

// Runs the default main context (where the running instance hears later starts) until `done` or
// five seconds have passed.
template <class Done>
void spin_until(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(nullptr, FALSE);
}

class SingleInstance : public ::testing::Test {
protected:
    SingleInstance() { ::chmod(temp.folder("runtime").c_str(), 0700); }
    std::string data_dir() const { return (temp / "data").string(); }
    std::string runtime_dir() const { return (temp / "runtime").string(); }
    TempFolder temp;
};

TEST_F(SingleInstance, SecondStartHandsOverAndRaisesTheFirst) {
    InstanceLock::Outcome outcome;
    std::string error;
    auto first = InstanceLock::acquire(data_dir(), runtime_dir(), outcome, error);
    ASSERT_EQ(outcome, InstanceLock::Outcome::Acquired) << error;
    // The socket lives in the private runtime folder, not in an abstract namespace any local
    // user can reach.
    EXPECT_TRUE(first->socket_path().starts_with(runtime_dir() + "/")) << first->socket_path();
    int raised = 0;
    ASSERT_EQ(first->listen([&] { ++raised; }), std::nullopt);

    std::thread second([&] {
        InstanceLock::Outcome second_outcome;
        std::string second_error;
        EXPECT_EQ(InstanceLock::acquire(data_dir(), runtime_dir(), second_outcome, second_error), nullptr);
        EXPECT_EQ(second_outcome, InstanceLock::Outcome::HandedOver);
    });
    spin_until([&] { return raised > 0; });
    second.join();
    EXPECT_EQ(raised, 1);
}

TEST_F(SingleInstance, RuntimeFolderOthersCanWriteIsNotUsed) {
    ::chmod(runtime_dir().c_str(), 0777);
    InstanceLock::Outcome outcome;
    std::string error;
    auto lock = InstanceLock::acquire(data_dir(), runtime_dir(), outcome, error);
    ASSERT_EQ(outcome, InstanceLock::Outcome::Acquired) << error;
    EXPECT_TRUE(lock->socket_path().starts_with(data_dir() + "/")) << lock->socket_path();
}

// With neither folder private, another local user could put a socket of their own where ours
// would go and so keep later starts from finding this one; no socket is opened there at all.
TEST_F(SingleInstance, DataFolderOthersCanWriteIsNotUsedEither) {
    ::chmod(runtime_dir().c_str(), 0777);
    for (const mode_t mode : {0777, 0770, 0703}) {
        TempFolder machine;
        const std::string data = machine.folder("data").string();
        ::chmod(data.c_str(), mode);
        InstanceLock::Outcome outcome;
        std::string error;
        auto lock = InstanceLock::acquire(data, runtime_dir(), outcome, error);
        ASSERT_EQ(outcome, InstanceLock::Outcome::Acquired) << error;
        EXPECT_EQ(lock->socket_path(), "") << std::oct << mode;
        ASSERT_NE(lock->listen([] {}), std::nullopt) << std::oct << mode;
        std::size_t sockets = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data))
            sockets += entry.path().extension() == ".sock";
        EXPECT_EQ(sockets, 0u) << std::oct << mode;

        InstanceLock::Outcome second;
        std::string second_error;
        EXPECT_EQ(InstanceLock::acquire(data, runtime_dir(), second, second_error), nullptr);
        EXPECT_EQ(second, InstanceLock::Outcome::Unreachable) << std::oct << mode;
    }
}

// Even when another user could reach the socket file, the running instance ignores them.
TEST_F(SingleInstance, AnotherUserCannotRaiseTheWindow) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ::chmod(temp.path().c_str(), 0755);
    InstanceLock::Outcome outcome;
    std::string error;
    auto lock = InstanceLock::acquire(data_dir(), runtime_dir(), outcome, error);
    ASSERT_EQ(outcome, InstanceLock::Outcome::Acquired) << error;
    int raised = 0;
    ASSERT_EQ(lock->listen([&] { ++raised; }), std::nullopt);
    ::chmod(runtime_dir().c_str(), 0755);
    ::chmod(lock->socket_path().c_str(), 0777);

    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, lock->socket_path().c_str(), sizeof address.sun_path - 1);
        const int connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::usleep(200 * 1000);
        ::_exit(connected == 0 ? 0 : 1);
    }
    int status = 0;
    bool exited = false;
    spin_until([&] {
        exited = exited || ::waitpid(child, &status, WNOHANG) == child;
        return exited;
    });
    ASSERT_TRUE(exited);
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user could not connect, so nothing was shown";
    // Give the running instance time to accept and judge the connection.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace dravolin
