#pragma once
// Runs each submitted task on its own worker thread at once: idle workers are reused, and a new
// one starts whenever all are busy, so a task that blocks (a folder dialog left open, a slow League
// client) never delays another.

#include <functional>
#include <memory>

namespace dravolin {

class WorkerPool {
public:
    // `max_idle` idle workers are kept for reuse; extra ones end when they run out of work.
    explicit WorkerPool(unsigned max_idle = 4);
    ~WorkerPool();  // does not wait for running tasks: they finish (or are abandoned at exit) alone
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> task);

    struct State;  // shared with the workers, which may outlive the pool

private:
    std::shared_ptr<State> state_;
};

}  // namespace dravolin
