#include "platform/engine/BackgroundWorker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace Engine {

namespace {

// Runs the job; one that throws is logged and hands nothing back, so no exception ever leaves the thread.
std::function<void()> RunGuarded(const BackgroundWorker::Job& job) {
    try {
        return job();
    } catch (const std::exception& error) {
        Log::Error(std::string("BackgroundWorker: a job failed: ") + error.what());
    } catch (...) {
        Log::Error("BackgroundWorker: a job failed");
    }
    return {};
}

} // namespace

struct BackgroundWorker::Impl {
    Runtime* runtime = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::atomic<int> pending{0};
    // Cleared under the mutex when the worker goes, so a posted continuation that runs later does nothing.
    bool alive = true;
    std::thread thread;

    void Loop(const std::shared_ptr<Impl>& self) {
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return !alive || !queue.empty(); });
                if (!alive) {
                    return;
                }
                job = std::move(queue.front());
                queue.pop_front();
            }
            std::function<void()> continuation = RunGuarded(job);
            std::lock_guard lock(mutex);
            if (!alive) {
                return;
            }
            std::weak_ptr<Impl> weak = self;
            runtime->Post([weak, continuation = std::move(continuation)] {
                const std::shared_ptr<Impl> impl = weak.lock();
                if (!impl || !impl->alive) {
                    return;
                }
                impl->pending.fetch_sub(1);
                if (continuation) {
                    continuation();
                }
            });
        }
    }
};

BackgroundWorker::BackgroundWorker(Runtime& runtime) : _impl(std::make_shared<Impl>()) {
    _impl->runtime = &runtime;
    // The thread holds only a plain pointer; the owner joins it before the state goes.
    _impl->thread = std::thread([impl = _impl.get(), weak = std::weak_ptr<Impl>(_impl)] {
        if (const std::shared_ptr<Impl> self = weak.lock()) {
            impl->Loop(self);
        }
    });
}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->alive = false;
        _impl->queue.clear();
    }
    _impl->wake.notify_all();
    // Blocks until a job already running ends; its continuation is then dropped, like the jobs
    // cleared from the queue.
    _impl->thread.join();
}

void BackgroundWorker::Run(Job job) {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->queue.push_back(std::move(job));
        _impl->pending.fetch_add(1);
    }
    _impl->wake.notify_one();
}

int BackgroundWorker::Pending() const {
    return _impl->pending.load();
}

} // namespace Engine
