#include "bridge/worker_pool.h"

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

    explicit State(unsigned max_idle_) : max_idle(max_idle_) {}
};

namespace {

// Each task is matched with exactly one worker: either an idle one (through a claim) or a new one
// started for it, so a task never waits behind another.
void worker_loop(std::shared_ptr<WorkerPool::State> state) {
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

}  // namespace

WorkerPool::WorkerPool(unsigned max_idle) : state_(std::make_shared<State>(max_idle)) {}

WorkerPool::~WorkerPool() {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    state_->wake.notify_all();
}

void WorkerPool::submit(std::function<void()> task) {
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
