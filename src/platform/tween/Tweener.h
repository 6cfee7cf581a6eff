#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace Engine {
class Node;
} // namespace Engine

namespace Tween {

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,     // jump back to the start value
    Yoyo,        // play backwards, then forwards again
    Incremental, // continue from the end value by the same change
};

class Tweener;
// Shared handle to a tween; the manager (or an owning sequence) keeps it alive while it plays.
using TweenHandle = std::shared_ptr<Tweener>;

// A timed animation with a delay, loops, an ease and callbacks. Subclasses say what a point in time
// looks like (Render); this class turns elapsed time into loop and position, and runs the lifecycle:
// waiting for its delay, playing, then completed or killed. A tween inside a sequence is driven by the
// sequence and lives as long as it does.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Shapes progress with a standard ease (Linear by default).
    TweenHandle SetEase(Ease ease);
    // Shapes progress with a designer curve, read from time 0 to its last key's time.
    TweenHandle SetEase(AnimationCurve curve);
    // Waits this many seconds before starting; start values are read when the delay ends.
    TweenHandle SetDelay(float seconds);
    // Plays loops cycles (-1 for ever) of the given kind.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart);
    // True makes the tween run on real time, unaffected by the game's time scale.
    TweenHandle SetUpdate(bool ignoreTimeScale);
    // Runs once when the tween reaches its end or is completed early.
    TweenHandle OnComplete(std::function<void()> callback);
    // Runs after every step that changed the animated value.
    TweenHandle OnUpdate(std::function<void()> callback);
    // Runs once when the tween stops for any reason (end, Complete or Kill).
    TweenHandle OnKill(std::function<void()> callback);
    // Binds the tween to a node: destroying the node kills the tween (at once through the runtime, or at
    // the tween's next step for a node deleted outside any runtime).
    TweenHandle SetLink(Engine::Node& node);

    // Jumps to the end (of the current cycle when looping for ever), runs OnComplete once and stops. A
    // tween inside a sequence follows its sequence, so completing it alone does nothing.
    void Complete();
    // Stops where it is; with complete = true behaves like Complete(). A killed tween inside a sequence
    // is skipped by it from then on.
    void Kill(bool complete = false);
    // Holds the tween at its current time.
    void Pause();
    // Resumes a paused tween.
    void Play();

    // True until the tween completes or is killed.
    bool IsActive() const { return _state == State::Active; }
    // True while active and not paused.
    bool IsPlaying() const { return IsActive() && !_paused; }
    // Length of one cycle in seconds.
    float Duration() const { return _duration; }
    // Delay plus every cycle; infinite when looping for ever.
    float FullDuration() const;
    // Seconds since the tween was first stepped, delay included.
    float Elapsed() const { return _position; }
    // Number of finished cycles.
    int CompletedLoops() const;
    // True when the tween runs on real time.
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    // True when the tween belongs to a sequence, which drives it.
    bool IsNested() const { return _nested; }
    // True when the tween is linked to the node (directly or through a tween it contains).
    virtual bool DependsOn(const Engine::Node* node) const { return _link == node; }

    // Moves forward by dt seconds; the manager calls this once per frame for each top-level tween.
    void Advance(float dt);
    // Puts a nested tween at a time of its own timeline (delay included); used by sequences. Quiet
    // skips the callbacks of sequence entries passed on the way (a rewind).
    void GotoTime(float position, bool quiet = false);
    // Marks the tween as driven by a sequence; fails (returns false) once it has started or is nested.
    bool AdoptIntoSequence();

protected:
    // Creates a tween whose cycle lasts duration seconds.
    explicit Tweener(float duration) : _duration(duration) {}

    // Reads start values when the tween first plays (after its delay).
    virtual void Startup() {}
    // Shows the animation at loopTime seconds into cycle loop (0-based).
    virtual void Render(int loop, float loopTime) = 0;
    // Called once when the tween is killed or completes, after its callbacks.
    virtual void OnStopped() {}

    // Progress 0..1 of the cycle after the ease, reversed on the backward cycles of a yoyo.
    float EasedProgress(int loop, float loopTime) const;
    // The loop kind.
    LoopType Looping() const { return _loopType; }
    // Changes the cycle length (sequences grow as they are built).
    void SetDuration(float duration) { _duration = duration; }
    // True while a rewind moves the tween, when passed callbacks must not run.
    bool IsQuiet() const { return _quiet; }
    // True once Startup has run.
    bool HasStarted() const { return _started; }
    // A handle to this tween.
    TweenHandle Self() { return shared_from_this(); }

private:
    // Lifecycle: playing (or waiting for its delay), then one of the two ends.
    enum class State { Active, Completed, Killed };
    // A point of the timeline: which cycle, how far into it, and whether it is the very end.
    struct Where {
        int loop;
        float loopTime;
        bool finished;
    };

    // Kills the tween when its linked node has been deleted; true if so.
    bool LinkIsGone();
    // Cycle and time within it for a time after the delay.
    Where Locate(float local) const;
    // Starts up if needed, shows the time and handles reaching the end.
    void RenderAt(const Where& where);
    // Handles arriving at the end (a nested tween stays alive for its sequence's next cycle).
    void Finish();
    // Ends the tween and runs its callbacks.
    void Stop(State state);

    float _duration;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::Linear;
    std::optional<AnimationCurve> _curve;
    bool _ignoreTimeScale = false;
    Engine::Node* _link = nullptr;
    std::weak_ptr<const void> _linkAlive;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    std::function<void()> _onKill;

    State _state = State::Active;
    float _position = 0;
    bool _paused = false;
    bool _started = false;
    bool _nested = false;
    bool _atEnd = false;
    bool _quiet = false;
};

} // namespace Tween
