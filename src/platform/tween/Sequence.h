#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tweener.h"

namespace Tween {

class Sequence;
// Shared handle to a sequence, so building calls chain: seq->Append(a)->Join(b)->AppendInterval(1).
using SequenceHandle = std::shared_ptr<Sequence>;

// A timeline of tweens and callbacks. Each entry starts at a time of the sequence; the sequence's
// length is the end of its last entry. Entries are played in time order (in reverse when a yoyo loop
// plays backwards); a callback runs each time the playhead passes its time. A restart loop rewinds
// every tween to its start without running callbacks. Incremental loops play like restart loops.
// Completing a sequence plays every remaining entry to its end, running the callbacks on the way, so
// the end state is the same as playing it through. Tweens must be added before the sequence starts;
// adding a tween that already runs or belongs to another sequence is refused with a logged error.
class Sequence : public Tweener {
public:
    // An empty sequence (length 0); use Tween::NewSequence() to have it played by the current manager.
    Sequence() : Tweener(0) {}

    // Adds a tween after everything added so far.
    SequenceHandle Append(const TweenHandle& tween);
    // Adds a tween starting with the previous entry (tween, interval or callback).
    SequenceHandle Join(const TweenHandle& tween);
    // Adds a tween at a given time of the sequence.
    SequenceHandle Insert(float time, const TweenHandle& tween);
    // Adds a tween at the start, moving everything else later by its length.
    SequenceHandle Prepend(const TweenHandle& tween);
    // Adds a pause after everything added so far.
    SequenceHandle AppendInterval(float seconds);
    // Adds a callback after everything added so far.
    SequenceHandle AppendCallback(std::function<void()> callback);
    // Adds a callback at a given time of the sequence.
    SequenceHandle InsertCallback(float time, std::function<void()> callback);

    // True when the node is linked to the sequence or to any tween in it.
    bool DependsOn(const Engine::Node* node) const override;

protected:
    // Moves the playhead to this time, finishing and rewinding whole cycles passed on the way.
    void Render(int loop, float loopTime) override;
    // Kills the tweens of the sequence with it.
    void OnStopped() override;

private:
    struct Entry {
        float start;
        TweenHandle tween;
        std::function<void()> callback;
        // End time of the entry in the sequence.
        float End() const { return tween ? start + tween->FullDuration() : start; }
    };

    // Checks a tween may join (logging why not) and takes it over from the manager.
    bool CanAdd(const TweenHandle& tween);
    // Inserts an entry in time order and grows the sequence to cover it.
    SequenceHandle AddEntry(Entry entry);
    // This sequence's own handle type.
    SequenceHandle Me();
    // Playhead time at the start or end of a cycle (a backward yoyo cycle starts at the end).
    float LoopEdge(int loop, bool end) const;
    // Moves the playhead within the current cycle, forwards or backwards.
    void MoveTo(float time, bool runCallbacks);
    // Shows entries in time order up to `to`, running callbacks in (from, to].
    void PlayForward(float from, float to, bool runCallbacks);
    // Shows entries in reverse order back to `to`, running callbacks in [to, from).
    void PlayBackward(float from, float to, bool runCallbacks);

    std::vector<Entry> _entries; // ordered by start time
    float _lastStart = 0;        // where Join places the next tween
    int _renderedLoop = -1;      // cycle last shown, -1 before the first
    float _renderedTime = 0;     // playhead last shown within that cycle
};

} // namespace Tween
