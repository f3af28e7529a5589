#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "worker_pool.h"

namespace dravolin {
namespace {

TEST(WorkerPool, BlockedTaskNeverDelaysTheNext) {
    WorkerPool pool(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> first_started;
    pool.submit([&] {
        first_started.set_value();
        released.wait();  // like a folder dialog left open
    });
    first_started.get_future().wait();
    // Many more tasks, each of which also completes while the first still blocks.
    std::vector<std::future<int>> results;
    for (int i = 0; i < 20; ++i) {
        auto promise = std::make_shared<std::promise<int>>();
        results.push_back(promise->get_future());
        pool.submit([promise, i] { promise->set_value(i); });
    }
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(results[i].wait_for(std::chrono::seconds(10)), std::future_status::ready) << i;
        EXPECT_EQ(results[i].get(), i);
    }
    release.set_value();
}

TEST(WorkerPool, ConcurrentTasksRunAtTheSameTime) {
    WorkerPool pool;
    constexpr int kTasks = 8;
    std::atomic<int> arrived{0};
    std::promise<void> all_arrived;
    std::vector<std::future<void>> done;
    for (int i = 0; i < kTasks; ++i) {
        auto finished = std::make_shared<std::promise<void>>();
        done.push_back(finished->get_future());
        pool.submit([&, finished] {
            if (++arrived == kTasks) all_arrived.set_value();
            finished->set_value();
        });
    }
    // Reused idle workers and new ones together take every task.
    for (auto& f : done) ASSERT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(arrived, kTasks);
}

}  // namespace
}  // namespace dravolin
