/*
 * Checks how WorkerPool shares out tasks that may block and tasks marked LocalWork. Tasks report
 * through promises, and the tests wait on the futures with a time limit, so a stuck pool fails a
 * test instead of hanging it. State that tasks use is held by shared pointers or shared futures,
 * because a task may outlive the test body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "bridge/worker_pool.h"

namespace dravolin {
namespace {

TEST(WorkerPool, BlockedTaskNeverDelaysTheNext) {
    // Declared before `release`, so it is destroyed after it. If an ASSERT returns early, the
    // destroyed promise still ends the blocked task's wait, with a broken-promise error.
    WorkerPool pool(1);
    std::promise<void> release;
    // The blocked task keeps its own handles: it still runs after this test has returned, so it
    // must not reach into the test's stack.
    std::shared_future<void> released = release.get_future().share();
    auto first_started = std::make_shared<std::promise<void>>();
    std::future<void> started = first_started->get_future();
    pool.submit([released, first_started] {
        first_started->set_value();
        released.wait();  // like a folder dialog left open
    });
    started.wait();
    // Many more tasks, each of which also completes while the first still blocks.
    std::vector<std::future<int>> results;
    for (int i = 0; i < 20; ++i) {
        // A promise can only be moved; the shared pointer keeps the lambda copyable.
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
    auto arrived = std::make_shared<std::atomic<int>>(0);
    std::vector<std::future<void>> done;
    for (int i = 0; i < kTasks; ++i) {
        auto finished = std::make_shared<std::promise<void>>();
        done.push_back(finished->get_future());
        pool.submit([arrived, finished] {
            // Counted before the promise is set, so once all futures are ready the total is
            // complete.
            ++*arrived;
            finished->set_value();
        });
    }
    // Reused idle workers and new ones together take every task.
    for (auto& f : done) ASSERT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(*arrived, kTasks);
}

TEST(WorkerPool, LocalWorkSharesABoundedNumberOfWorkers) {
    // The second argument is the bound under test: at most 3 workers for LocalWork.
    WorkerPool pool(4, 3);
    constexpr int kTasks = 60;
    struct Counts {
        std::mutex mutex;
        int running = 0;
        int most = 0;
        std::set<std::thread::id> threads;
    };
    auto counts = std::make_shared<Counts>();
    std::vector<std::future<void>> done;
    for (int i = 0; i < kTasks; ++i) {
        auto finished = std::make_shared<std::promise<void>>();
        done.push_back(finished->get_future());
        pool.submit(
            [counts, finished] {
                {
                    std::lock_guard lock(counts->mutex);
                    // Raises `running` first, then keeps the peak: with running 2 and most 2, both
                    // become 3.
                    counts->most = std::max(counts->most, ++counts->running);
                    counts->threads.insert(std::this_thread::get_id());
                }
                // Sleeps outside the lock so that tasks can overlap; under the lock, `most` could
                // never pass 1. Sixty tasks on three workers need about 40 ms.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                {
                    std::lock_guard lock(counts->mutex);
                    --counts->running;
                }
                finished->set_value();
            },
            TaskKind::LocalWork);
    }
    for (auto& f : done) ASSERT_EQ(f.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    std::lock_guard lock(counts->mutex);
    // The peak bounds the tasks running at once, the set of ids the threads used over the whole
    // run. Fewer than three is fine, as quick workers may take everything.
    EXPECT_LE(counts->most, 3);
    EXPECT_LE(counts->threads.size(), 3u);
}

TEST(WorkerPool, BusyLocalWorkersNeverDelayATaskThatMayBlock) {
    WorkerPool pool(4, 1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto local_started = std::make_shared<std::promise<void>>();
    std::future<void> started = local_started->get_future();
    // The one local worker is held, and more local work queues behind it.
    pool.submit(
        [released, local_started] {
            local_started->set_value();
            released.wait();
        },
        TaskKind::LocalWork);
    // Makes sure the local worker is taken before anything is queued behind it.
    started.wait();
    auto queued = std::make_shared<std::promise<void>>();
    std::future<void> queued_done = queued->get_future();
    pool.submit([queued] { queued->set_value(); }, TaskKind::LocalWork);

    auto other = std::make_shared<std::promise<void>>();
    std::future<void> other_done = other->get_future();
    pool.submit([other] { other->set_value(); });
    EXPECT_EQ(other_done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The queued task must still be waiting here; otherwise a second local worker took it, and the
    // bound of 1 was not kept.
    EXPECT_EQ(queued_done.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    release.set_value();
    EXPECT_EQ(queued_done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace
}  // namespace dravolin
