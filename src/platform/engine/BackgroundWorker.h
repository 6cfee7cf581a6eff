#pragma once

#include <functional>
#include <memory>

namespace Engine {

class Runtime;

// One worker thread for slow work (network transfers) that must never stall a frame. Jobs run one at a
// time in the order given; what a job returns is run afterwards on the main thread through the runtime's
// posted work. Destroying the worker lets the running job finish, drops the queued ones and never runs
// a continuation after that.
class BackgroundWorker {
public:
    // Work for the worker thread; returns the continuation for the main thread (may be empty).
    using Job = std::function<std::function<void()>()>;

    // Starts the thread; continuations go through the runtime, which must outlive the worker.
    explicit BackgroundWorker(Runtime& runtime);
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // Queues a job.
    void Run(Job job);
    // Jobs queued or running whose continuation has not been handed to the main thread yet.
    int Pending() const;

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace Engine
