#include "bridge/worker_pool.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace dravolin {

struct WorkerPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    unsigned idle = 0;    // workers waiting for work and not yet handed a task
    unsigned claims = 0;  // tasks handed to idle workers that have not woken up yet
    unsigned max_idle;
    bool stopping = false;

    // The LocalWork lane: a queue served by at most `local_limit` workers, which stay for the
    // life of the pool once started.
    std::condition_variable local_wake;
    std::deque<std::function<void()>> local_queue;
    unsigned local_workers = 0;
    unsigned local_idle = 0;
    unsigned local_limit;

    State(unsigned max_idle_, unsigned local_limit_) : max_idle(max_idle_), local_limit(local_limit_) {}
};

namespace {

// Named so that a profile or a thread list tells the lanes apart from the toolkit's own threads
// (the system allows 15 characters).
void name_this_thread(const char* name) { pthread_setname_np(pthread_self(), name); }

// Each task is matched with exactly one worker: either an idle one (through a claim) or a new one
// started for it, so a task never waits behind another.
void worker_loop(std::shared_ptr<WorkerPool::State> state) {
    name_this_thread("dravolin-call");
    std::unique_lock lock(state->mutex);
    for (;;) {
        auto task = std::move(state->queue.front());
        state->queue.pop_front();
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
        if (state->stopping || state->idle >= state->max_idle) return;
        ++state->idle;
        state->wake.wait(lock, [&] { return state->claims > 0 || state->stopping; });
        if (state->claims == 0) {  // stopping
            --state->idle;
            return;
        }
        --state->claims;
    }
}

void local_worker_loop(std::shared_ptr<WorkerPool::State> state) {
    name_this_thread("dravolin-local");
    std::unique_lock lock(state->mutex);
    for (;;) {
        while (state->local_queue.empty()) {
            if (state->stopping) {
                --state->local_workers;
                return;
            }
            ++state->local_idle;
            state->local_wake.wait(lock);
            --state->local_idle;
        }
        auto task = std::move(state->local_queue.front());
        state->local_queue.pop_front();
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
    }
}

unsigned local_worker_limit(unsigned requested) {
    if (requested > 0) return requested;
    return std::max(2u, std::thread::hardware_concurrency());
}

}  // namespace

WorkerPool::WorkerPool(unsigned max_idle, unsigned local_workers)
    : state_(std::make_shared<State>(max_idle, local_worker_limit(local_workers))) {}

WorkerPool::~WorkerPool() {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    state_->wake.notify_all();
    state_->local_wake.notify_all();
}

void WorkerPool::submit(std::function<void()> task, TaskKind kind) {
    if (kind == TaskKind::LocalWork) {
        bool spawn;
        {
            std::lock_guard lock(state_->mutex);
            state_->local_queue.push_back(std::move(task));
            spawn = state_->local_idle == 0 && state_->local_workers < state_->local_limit;
            if (spawn) ++state_->local_workers;
        }
        if (spawn)
            std::thread(local_worker_loop, state_).detach();
        else
            state_->local_wake.notify_one();
        return;
    }
    bool spawn;
    {
        std::lock_guard lock(state_->mutex);
        state_->queue.push_back(std::move(task));
        spawn = state_->idle == 0;
        if (!spawn) {
            --state_->idle;
            ++state_->claims;
        }
    }
    if (spawn)
        std::thread(worker_loop, state_).detach();
    else
        state_->wake.notify_one();
}

}  // namespace dravolin
