#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class Node;

// What a suspended task waits for; the scheduler tests it each frame (or fixed step).
struct WaitCondition {
    enum class Kind { GameTime, RealTime, Frames, FixedStep, Predicate, EndOfFrame };
    Kind kind = Kind::Frames;
    double seconds = 0;              // GameTime / RealTime: length of the wait, from the moment it starts
    double until = 0;                // GameTime / RealTime: resume when the clock reaches this
    std::uint64_t afterFrame = 0;    // every wait but FixedStep/EndOfFrame resumes in a later frame than this
    std::uint64_t afterStep = 0;     // FixedStep / EndOfFrame: resume at a pass later than this one
    std::function<bool()> predicate; // Predicate: resume when true
};

// A coroutine for a timed sequence: the body reads like the steps it implements.
//   Task Blink(Image& img) { while (true) { img.SetColor(red); co_await Wait(0.5f); ... } }
// A Task does nothing until started with Node::StartTask (it then runs at once up to its first wait, is
// owned by that node and stops when the node is hidden or destroyed) or awaited by another task
// (co_await Child() runs the child at once, and the parent goes on when the child ends; an exception in
// the child comes out of the co_await). Stopping a task destroys its frame and the frames of the children
// it awaits; a task that stops itself (e.g. by hiding its own node) runs on to its next wait and then ends.
// Awaitables are made by the factory functions below, never by aggregate temporaries (g++ 12 destroys a
// prvalue aggregate awaiter twice); keep lambdas in a named variable before awaiting on them.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Coroutine state shared with the scheduler: the innermost wait of a chain of awaited tasks.
    struct promise_type {
        WaitCondition wait;
        Handle parent; // the task awaiting this one
        Handle child;  // the task this one awaits
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Hands control back to the awaiting task, or to the scheduler for a top-level task.
        struct FinalAwaiter {
            FinalAwaiter() = default;
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() = default;
    explicit Task(Handle handle);
    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // True when the coroutine has finished (or there is none).
    bool Done() const;
    // Releases the coroutine handle to the scheduler.
    Handle Release();

    // Awaiting a task runs it as a child until it completes.
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Handle awaiting);
    // Rethrows what the child threw.
    void await_resume() const;

private:
    Handle _handle;
};

// Awaiter made by the factories below.
class WaitAwaiter {
public:
    explicit WaitAwaiter(WaitCondition condition);
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle);
    void await_resume() const noexcept {}

private:
    WaitCondition _condition;
};

// Waits for seconds of game time (scaled by the time scale); 0 resumes next frame.
WaitAwaiter Wait(float seconds);
// Waits for seconds of real time, ignoring the time scale.
WaitAwaiter WaitRealtime(float seconds);
// Resumes on the next frame.
WaitAwaiter NextFrame();
// Resumes at the next fixed (physics) step.
WaitAwaiter FixedStep();
// Resumes on the first frame on which the predicate is true (checked each frame, first next frame).
WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Resumes at the end of the current frame, before rendering.
WaitAwaiter EndOfFrame();

// Runs suspended tasks; owned by the Runtime. Tasks resume in the order they were started.
class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    // Starts a task owned by the node (null owner: owned by the scheduler itself) and runs it to its first
    // wait.
    void Start(Node* owner, Task task);
    // Stops every task owned by the node.
    void StopOwnedBy(const Node* owner);
    // Stops every task.
    void StopAll();
    // Number of running tasks owned by the node.
    int CountOwnedBy(const Node* owner) const;
    // Number of running tasks.
    int Count() const;
    // Resumes tasks whose frame, time or predicate wait is over; frame counts the frames run so far.
    void StepFrame(std::uint64_t frame, double gameTime, double realTime);
    // Resumes tasks waiting for a fixed step.
    void StepFixed();
    // Resumes tasks waiting for the end of the frame.
    void StepEndOfFrame();
    // Fixed steps run so far.
    std::uint64_t FixedStepCount() const;
    // End-of-frame passes run so far.
    std::uint64_t EndOfFrameCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
