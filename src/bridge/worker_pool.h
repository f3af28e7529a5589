#pragma once
// Runs the bridge's tasks on worker threads. A task that may block (a folder dialog left open, a
// slow League client) gets a worker of its own at once: idle workers are reused, and a new one
// starts whenever all are busy, so it never delays another. Short local work (reading a picture
// from disk) shares a few workers instead: a burst of a hundred such calls then costs a handful of
// threads, not a hundred thread starts and a hundred fresh stacks and heaps.

#include <functional>
#include <memory>

namespace dravolin {

enum class TaskKind {
    MayBlock,   // may wait on the user or on another program
    LocalWork,  // only short work on local files; never waits on anyone
};

class WorkerPool {
public:
    // `max_idle` idle workers are kept for reuse; extra ones end when they run out of work.
    // `local_workers` bounds the workers that share the LocalWork tasks (0: one per processor,
    // at least two).
    explicit WorkerPool(unsigned max_idle = 4, unsigned local_workers = 0);
    ~WorkerPool();  // does not wait for running tasks: they finish (or are abandoned at exit) alone
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> task, TaskKind kind = TaskKind::MayBlock);

    struct State;  // shared with the workers, which may outlive the pool

private:
    std::shared_ptr<State> state_;
};

}  // namespace dravolin
