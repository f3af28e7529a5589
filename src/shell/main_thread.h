#pragma once
// Runs work on the GTK main thread and hands the result back. GTK is not thread-safe, so worker
// threads that need a dialog or the system opener come through here.

#include <glib.h>

#include <functional>
#include <future>
#include <memory>

namespace dravolin::shell {

// Queues `work` on the main loop without waiting.
inline void post_to_main(std::function<void()> work) {
    auto* task = new std::function<void()>(std::move(work));
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        task, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// Runs `work` on the main thread and blocks the calling worker until it has finished. `work` gets
// a callback to deliver its value, so it may finish later (e.g. when a dialog answers). Never call
// from the main thread.
template <class T>
T await_on_main(std::function<void(std::function<void(T)>)> work) {
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> future = promise->get_future();
    post_to_main(
        [work = std::move(work), promise] { work([promise](T value) { promise->set_value(std::move(value)); }); });
    return future.get();
}

}  // namespace dravolin::shell
