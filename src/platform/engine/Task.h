#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

class Node;

// A coroutine for a timed sequence: the body reads like the steps it implements.
//   Task Blink(Image& img) { while (true) { img.SetColor(red); co_await Wait(0.5f); ... } }
// A Task does nothing until started with Node::StartTask (it is then owned by that node and stops when
// the node is hidden or destroyed) or awaited by another task (co_await Child() runs it to its end).
// Awaitables are made by the factory functions below, never by aggregate temporaries (g++ 12 destroys a
// prvalue aggregate awaiter twice); keep lambdas in a named variable before awaiting on them.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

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
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

// What a suspended task waits for; the scheduler tests it each frame (or fixed step).
struct WaitCondition {
    enum class Kind { GameTime, RealTime, Frames, FixedStep, Predicate, EndOfFrame, Child };
    Kind kind = Kind::Frames;
    double until = 0;                 // GameTime / RealTime: resume when the clock reaches this
    int frames = 1;                   // Frames: frames still to wait
    std::function<bool()> predicate;  // Predicate: resume when true
};

// Awaiter made by the factories below.
class WaitAwaiter {
public:
    explicit WaitAwaiter(WaitCondition condition);
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handle);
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

// Runs suspended tasks; owned by the Runtime.
class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    // Starts a task owned by the node (null owner: owned by the scheduler itself).
    void Start(Node* owner, Task task);
    // Stops every task owned by the node.
    void StopOwnedBy(const Node* owner);
    // Number of running tasks owned by the node.
    int CountOwnedBy(const Node* owner) const;
    // Resumes tasks whose frame, time or predicate wait is over.
    void StepFrame(double gameTime, double realTime);
    // Resumes tasks waiting for a fixed step.
    void StepFixed();
    // Resumes tasks waiting for the end of the frame.
    void StepEndOfFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
