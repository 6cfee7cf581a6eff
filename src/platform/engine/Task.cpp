/*
 * Runs coroutines as resumable timed sequences. Starting a task hands its handle to a scheduler
 * entry and resumes it; co_await on another Task links the parent and child promises, and co_await
 * on a WaitAwaiter stores a WaitCondition in the innermost promise. The scheduler's step functions
 * find that innermost task through the child links, test its condition and resume it. When a child
 * ends, FinalAwaiter passes control straight to its parent, and when the root ends, Finish logs an
 * uncaught exception and destroys the frame.
 */
#include "platform/engine/Task.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace Engine {
namespace {

// Slack for comparing clocks summed from float frame times.
constexpr double CLOCK_EPSILON = 1e-6;

// Only the innermost task of a chain is suspended on a wait, so it is the one to test and resume.
Task::Handle Leaf(Task::Handle root) {
    Task::Handle handle = root;
    while (handle.promise().child) {
        handle = handle.promise().child;
    }
    return handle;
}

void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("task failed: ") + e.what());
    } catch (...) {
        Log::Error("task failed with an unknown exception");
    }
}

} // namespace

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    Handle parent = self.promise().parent;
    if (!parent) {
        return std::noop_coroutine();
    }
    // Unlinking first makes Leaf stop at the parent again. The child's frame is not destroyed
    // here, since its Task object still owns it and await_resume has to read the error from it.
    parent.promise().child = {};
    return parent;
}

Task::Task(Handle handle) : _handle(handle) {}

Task::Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Task::~Task() {
    if (_handle) {
        // Destroying a frame also destroys the Task objects held in it, which frees awaited
        // children in turn.
        _handle.destroy();
    }
}

bool Task::Done() const {
    return !_handle || _handle.done();
}

Task::Handle Task::Release() {
    return std::exchange(_handle, {});
}

bool Task::await_ready() const noexcept {
    return Done();
}

std::coroutine_handle<> Task::await_suspend(Handle awaiting) {
    _handle.promise().parent = awaiting;
    awaiting.promise().child = _handle;
    // Returning the child's handle runs it at once, without nesting another resume call on the
    // stack.
    return _handle;
}

void Task::await_resume() const {
    if (_handle && _handle.promise().error) {
        std::rethrow_exception(_handle.promise().error);
    }
}

WaitAwaiter::WaitAwaiter(WaitCondition condition) : _condition(std::move(condition)) {}

void WaitAwaiter::await_suspend(Task::Handle handle) {
    WaitCondition& wait = handle.promise().wait;
    wait = std::move(_condition);
    const Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        wait.until = wait.seconds;
        return;
    }
    // For the waits that StepFrame tests, one begun in frame 10 resumes in frame 11 at the
    // earliest, even when its time is 0.
    wait.afterFrame = runtime->FrameCount();
    if (wait.kind == WaitCondition::Kind::GameTime) {
        wait.until = runtime->Time() + wait.seconds;
    } else if (wait.kind == WaitCondition::Kind::RealTime) {
        wait.until = runtime->RealtimeSinceStartup() + wait.seconds;
    }
    auto& scheduler = const_cast<Runtime*>(runtime)->Tasks();
    wait.afterStep = wait.kind == WaitCondition::Kind::FixedStep ? scheduler.FixedStepCount()
                                                                 : scheduler.EndOfFrameCount();
}

namespace {

WaitAwaiter MakeWait(WaitCondition::Kind kind, double seconds) {
    WaitCondition condition;
    condition.kind = kind;
    condition.seconds = std::max(0.0, seconds);
    return WaitAwaiter(std::move(condition));
}

} // namespace

WaitAwaiter Wait(float seconds) {
    return MakeWait(WaitCondition::Kind::GameTime, seconds);
}

WaitAwaiter WaitRealtime(float seconds) {
    return MakeWait(WaitCondition::Kind::RealTime, seconds);
}

WaitAwaiter NextFrame() {
    return MakeWait(WaitCondition::Kind::Frames, 0);
}

WaitAwaiter FixedStep() {
    return MakeWait(WaitCondition::Kind::FixedStep, 0);
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    // Rejecting an empty predicate here raises the error in the caller, not later from StepFrame
    // in the middle of a pass.
    if (!predicate) {
        throw std::invalid_argument("WaitUntil needs a predicate");
    }
    WaitCondition condition;
    condition.kind = WaitCondition::Kind::Predicate;
    condition.predicate = std::move(predicate);
    return WaitAwaiter(std::move(condition));
}

WaitAwaiter EndOfFrame() {
    return MakeWait(WaitCondition::Kind::EndOfFrame, 0);
}

struct TaskScheduler::Impl {
    // One started task. While running is true its frame is executing and must not be destroyed;
    // stopped makes Step skip it and Resume finish it; an empty root means the frame has been
    // given up.
    struct Entry {
        const Node* owner = nullptr;
        Task::Handle root;
        bool running = false;
        bool stopped = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    std::vector<EntryPtr> entries;
    std::uint64_t fixedSteps = 0;
    std::uint64_t endOfFramePasses = 0;

    // Frees a task's frame (and the frames of the children it awaits).
    static void Finish(Entry& entry) {
        entry.stopped = true;
        // Emptied before destroy, so code run by the frame's destructors finds no handle to
        // destroy a second time.
        Task::Handle root = std::exchange(entry.root, {});
        if (!root) {
            return;
        }
        // A child's error gets here through its parent's await_resume, unless the parent catches
        // it. It is read before destroy because it lives in the frame.
        if (root.done() && root.promise().error) {
            LogFailure(root.promise().error);
        }
        root.destroy();
    }

    static void Resume(Entry& entry, Task::Handle leaf) {
        entry.running = true;
        leaf.resume();
        entry.running = false;
        // The leaf may be gone by now, since its parent can continue and free it within the same
        // resume, so only the root is examined.
        if (entry.stopped || entry.root.done()) {
            Finish(entry);
        }
    }

    // Resumes, in start order, every task whose innermost wait is over.
    template <class Ready> void Step(Ready ready) {
        // A resumed task may start or stop others and so change entries; the copy keeps the loop
        // and its shared entries valid. Tasks started during the pass are not in it.
        const std::vector<EntryPtr> snapshot = entries;
        for (const EntryPtr& entry : snapshot) {
            if (entry->stopped || entry->running || !entry->root) {
                continue;
            }
            const Task::Handle leaf = Leaf(entry->root);
            if (ready(leaf.promise().wait)) {
                Resume(*entry, leaf);
            }
        }
        Sweep();
    }

    void Sweep() {
        std::erase_if(entries, [](const EntryPtr& e) { return !e->root && !e->running; });
    }

    template <class Match> void Stop(Match match) {
        const std::vector<EntryPtr> snapshot = entries;
        for (const EntryPtr& entry : snapshot) {
            if (entry->stopped || !match(*entry)) {
                continue;
            }
            entry->stopped = true;
            if (!entry->running) {
                Finish(*entry); // a running task ends at its next wait (see Resume)
            }
        }
        Sweep();
    }
};

TaskScheduler::TaskScheduler() : _impl(std::make_unique<Impl>()) {}

TaskScheduler::~TaskScheduler() {
    // Entries hold plain coroutine handles, which free nothing by themselves.
    StopAll();
}

void TaskScheduler::Start(Node* owner, Task task) {
    const Task::Handle handle = task.Release();
    if (!handle || handle.done()) {
        if (handle) {
            handle.destroy();
        }
        return;
    }
    auto entry = std::make_shared<Impl::Entry>();
    entry->owner = owner;
    entry->root = handle;
    // Listed before its first run, so a task that stops its own node's tasks during that run is
    // found.
    _impl->entries.push_back(entry);
    Impl::Resume(*entry, Leaf(handle));
    _impl->Sweep();
}

void TaskScheduler::StopOwnedBy(const Node* owner) {
    _impl->Stop([owner](const Impl::Entry& e) { return e.owner == owner; });
}

void TaskScheduler::StopAll() {
    _impl->Stop([](const Impl::Entry&) { return true; });
}

int TaskScheduler::CountOwnedBy(const Node* owner) const {
    return static_cast<int>(
        std::count_if(_impl->entries.begin(), _impl->entries.end(),
                      [owner](const auto& e) { return e->owner == owner && !e->stopped && e->root; }));
}

int TaskScheduler::Count() const {
    return static_cast<int>(std::count_if(_impl->entries.begin(), _impl->entries.end(),
                                          [](const auto& e) { return !e->stopped && e->root; }));
}

void TaskScheduler::StepFrame(std::uint64_t frame, double gameTime, double realTime) {
    _impl->Step([&](const WaitCondition& wait) {
        if (frame <= wait.afterFrame) {
            return false;
        }
        switch (wait.kind) {
        case WaitCondition::Kind::GameTime:
            // The slack covers rounding: a clock at 0.4999995 satisfies a deadline of 0.5.
            return gameTime + CLOCK_EPSILON >= wait.until;
        case WaitCondition::Kind::RealTime:
            return realTime + CLOCK_EPSILON >= wait.until;
        case WaitCondition::Kind::Frames:
            return true;
        case WaitCondition::Kind::Predicate:
            return wait.predicate();
        case WaitCondition::Kind::FixedStep:
        case WaitCondition::Kind::EndOfFrame:
            return false;
        }
        return false;
    });
}

void TaskScheduler::StepFixed() {
    // The count goes up before stepping: a wait begun before pass 5 stored 4 and is ready, while
    // one begun during pass 5 stores 5 and is left for pass 6.
    const std::uint64_t step = ++_impl->fixedSteps;
    _impl->Step([step](const WaitCondition& wait) {
        return wait.kind == WaitCondition::Kind::FixedStep && step > wait.afterStep;
    });
}

void TaskScheduler::StepEndOfFrame() {
    // Counted first as in StepFixed: a wait begun earlier in the frame resumes in this pass, one
    // begun during the pass in the next.
    const std::uint64_t pass = ++_impl->endOfFramePasses;
    _impl->Step([pass](const WaitCondition& wait) {
        return wait.kind == WaitCondition::Kind::EndOfFrame && pass > wait.afterStep;
    });
}

std::uint64_t TaskScheduler::FixedStepCount() const {
    return _impl->fixedSteps;
}

std::uint64_t TaskScheduler::EndOfFrameCount() const {
    return _impl->endOfFramePasses;
}

} // namespace Engine
