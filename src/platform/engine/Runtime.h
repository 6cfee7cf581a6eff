#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace Engine {

class Focus;
class Node;
class Input;
class RenderDevice;
class TaskScheduler;

// Owns the clock and the frame loop of one running game. The window build uses the real clock; tests,
// the script driver and simulations use a manual clock advanced in fixed frames, so runs are
// deterministic. One Runtime is "current" at a time (the most recently created that still lives);
// nodes, tasks and tweens reach it through Current().
//
// One frame, in order: work posted from other threads -> layout (when input is queued) and input dispatch
// -> Update of active nodes in tree order (nodes added during the pass wait for the next frame) -> the
// focus keys (Focus::Step) -> coroutines -> late update (tweens) -> fixed steps of 0.02 s of game time ->
// end-of-frame tasks and onEndOfFrame -> deferred destroys -> layout and render (only when the device wants
// the frame, so a headless run with no screenshot pending lays out and draws nothing). On the real clock a
// frame counts at most MAX_FRAME seconds of game time (a stall does not replay seconds of fixed steps); real
// time always counts in full.
class Runtime {
public:
    // Length of one fixed (physics) step in game seconds.
    static constexpr float FIXED_STEP = 0.02f;
    // Frame length used by Advance() on a manual clock (60 frames a second).
    static constexpr float MANUAL_FRAME = 1.0f / 60.0f;
    // Longest frame the real clock turns into game time.
    static constexpr float MAX_FRAME = 1.0f / 3.0f;

    // Creates a runtime with a manual clock (true) or the real monotonic clock (false) and makes it current.
    explicit Runtime(bool manualClock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; null when none exists.
    static Runtime* Current();

    // Root of the node tree (named "Root"); the canvas and scene objects hang below it.
    Node& Root();
    // Pointer and keyboard state of this runtime.
    Input& GetInput();
    // The keyboard and gamepad focus among the controls of this runtime's tree.
    Focus& GetFocus();
    // Coroutine scheduler used by nodes' tasks.
    TaskScheduler& Tasks();

    // Game-time length of the current frame (real frame time x time scale).
    float DeltaTime() const;
    // Real length of the current frame, ignoring the time scale.
    float UnscaledDeltaTime() const;
    // Game time since start, in seconds (scaled).
    double Time() const;
    // Real seconds since the runtime started (for a manual clock: the sum of manual frames).
    double RealtimeSinceStartup() const;
    // Number of frames run so far.
    std::uint64_t FrameCount() const;
    // Multiplier from real to game time; 1 by default, 0 pauses game time.
    float TimeScale() const;
    // Sets the time scale (negative values are treated as 0).
    void SetTimeScale(float scale);
    // True for the manual clock.
    bool IsManualClock() const;

    // Runs one frame lasting realSeconds of real time (on the real clock pass the measured frame time).
    void Frame(float realSeconds);
    // Manual clock: runs frames of MANUAL_FRAME until realSeconds of real time have passed.
    void Advance(double realSeconds);
    // Manual clock: runs exactly n frames of MANUAL_FRAME.
    void AdvanceFrames(int n);

    // Queues work to run on the main thread at the start of the next frame; callable from any thread.
    void Post(std::function<void()> work);
    // Runs queued main-thread work now (also done by every frame).
    void DrainPosted();

    // Sets where frames are drawn; null draws nothing (unit tests).
    void SetRenderDevice(RenderDevice* device);
    // The render device in use, possibly null.
    RenderDevice* GetRenderDevice() const;
    // Draws the node tree once to the render device (called at the end of every frame); does nothing
    // while the device wants no frames (headless with no screenshot pending).
    void Render();
    // Colour the frame is cleared to before the tree is drawn.
    void SetClearColor(Color color);
    // Runs Layout() of the active nodes, children first (done before input and before drawing).
    void LayoutTree();

    // Raised first thing in each frame with the frame's real seconds (a session recorder writes it down).
    Event<float> onFrameStarted;
    // Raised after coroutines each frame with the game delta time; the tween engine steps here.
    Event<float> onLateUpdate;
    // Raised once per fixed step, after late update.
    Event<> onFixedStep;
    // Raised at the end of each frame, before rendering.
    Event<> onEndOfFrame;
    // Raised when a node of this runtime's tree is about to be destroyed (tweens bound to it die).
    Event<Node*> onNodeDestroyed;

private:
    friend class Node;
    // Queues a node of the tree for deletion at the end of the frame.
    void QueueDestroy(Node& node);
    // Forgets queued deletions of the node and its subtree (it is being deleted or detached now).
    void ForgetQueued(const Node& node);
    // Deletes the queued nodes, after their destroy notifications.
    void RunDeferredDestroys();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
