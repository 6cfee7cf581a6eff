/*
 * Plays a timeline by moving a playhead over entries sorted by start time. The building methods
 * place entries and grow the duration, and are refused once the sequence has started. Render
 * converts loop and time into a playhead target, finishes any cycles passed on the way, and hands
 * each move to MoveTo, which plays entries forwards or backwards. The last rendered loop and time
 * decide which callbacks are still due.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Log.h"

namespace Tween {

namespace {

// Playhead position that lies before every entry, so callbacks at time 0 run when a cycle begins.
constexpr float BEFORE_START = -1.0f;

} // namespace

SequenceHandle Sequence::Append(const TweenHandle& tween) {
    return Insert(Duration(), tween);
}

SequenceHandle Sequence::Join(const TweenHandle& tween) {
    return Insert(_lastStart, tween);
}

SequenceHandle Sequence::Insert(float time, const TweenHandle& tween) {
    if (!CanAdd(tween)) {
        return Me();
    }
    return AddEntry({std::max(0.0f, time), tween, {}});
}

SequenceHandle Sequence::Prepend(const TweenHandle& tween) {
    if (!CanAdd(tween)) {
        return Me();
    }
    // Prepending a 2 second tween to a 3 second sequence moves each existing entry 2 seconds later
    // and makes the length 5. The shift must come before AddEntry, or the new entry would move
    // too.
    const float shift = tween->FullDuration();
    for (Entry& entry : _entries) {
        entry.start += shift;
    }
    SetDuration(Duration() + shift);
    return AddEntry({0, tween, {}});
}

SequenceHandle Sequence::AppendInterval(float seconds) {
    // A pause is stored only as extra length, not as an entry. Recording its start lets a
    // following Join run alongside the pause.
    _lastStart = Duration();
    SetDuration(Duration() + std::max(0.0f, seconds));
    return Me();
}

SequenceHandle Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

SequenceHandle Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (HasStarted()) {
        Engine::Log::Error("Tween: cannot add a callback to a sequence that has started");
        return Me();
    }
    return AddEntry({std::max(0.0f, time), nullptr, std::move(callback)});
}

bool Sequence::DependsOn(const Engine::Node* node) const {
    return Tweener::DependsOn(node) || std::any_of(_entries.begin(), _entries.end(), [node](const Entry& e) {
               return e.tween && e.tween->DependsOn(node);
           });
}

bool Sequence::CanAdd(const TweenHandle& tween) {
    if (!tween || tween.get() == this) {
        Engine::Log::Error("Tween: a sequence needs a tween other than itself");
        return false;
    }
    if (HasStarted()) {
        Engine::Log::Error("Tween: cannot add a tween to a sequence that has started");
        return false;
    }
    // Adoption comes last because it changes the tween; one refused by the checks above is left as
    // it was.
    if (!tween->AdoptIntoSequence()) {
        Engine::Log::Error("Tween: a tween that has started, stopped or joined a sequence cannot be added");
        return false;
    }
    return true;
}

SequenceHandle Sequence::AddEntry(Entry entry) {
    _lastStart = entry.start;
    // An entry that ends inside the current length must not shorten the sequence, hence the
    // maximum.
    SetDuration(std::max(Duration(), entry.End()));
    // Keep entries ordered by start; entries at the same time keep the order they were added in.
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.start,
                                     [](float start, const Entry& e) { return start < e.start; });
    _entries.insert(at, std::move(entry));
    return Me();
}

SequenceHandle Sequence::Me() {
    return std::static_pointer_cast<Sequence>(Self());
}

float Sequence::LoopEdge(int loop, bool end) const {
    return std::clamp(EasedProgress(loop, end ? Duration() : 0.0f) * Duration(), 0.0f, Duration());
}

void Sequence::Render(int loop, float loopTime) {
    // An ease such as OutBack can pass 1; over 4 seconds a progress of 1.1 would put the playhead
    // at 4.4, and the clamp holds it at 4.
    const float target = std::clamp(EasedProgress(loop, loopTime) * Duration(), 0.0f, Duration());
    if (_renderedLoop < 0) {
        _renderedLoop = 0;
        _renderedTime = BEFORE_START;
    }
    if (loop < _renderedLoop) {
        // Only a parent sequence playing backwards gets here: follow it without callbacks.
        MoveTo(target, false);
        _renderedLoop = loop;
        return;
    }
    const bool runCallbacks = !IsQuiet();
    // Going from loop 0 to loop 2 finishes cycle 0, moves to the start of cycle 1, finishes that,
    // moves to the start of cycle 2, and only then goes to the target.
    while (_renderedLoop < loop) {
        MoveTo(LoopEdge(_renderedLoop, true), runCallbacks);
        // A callback run by the move may have stopped the sequence, so no further cycle is played.
        if (!IsActive()) {
            return;
        }
        ++_renderedLoop;
        const float start = LoopEdge(_renderedLoop, false);
        // A yoyo cycle starts where the previous one ended, so it needs no rewind. After a rewind
        // to 0 the playhead is put before the start, because PlayForward skips callbacks lying
        // exactly at its starting point.
        if (start != _renderedTime) {
            MoveTo(start, false);
            _renderedTime = start == 0 ? BEFORE_START : start;
        }
    }
    MoveTo(target, runCallbacks);
}

void Sequence::MoveTo(float time, bool runCallbacks) {
    const float from = _renderedTime;
    // Stored before any entry plays, so a render triggered from inside a callback would continue
    // from the new position.
    _renderedTime = time;
    if (time >= from) {
        PlayForward(from, time, runCallbacks);
    } else {
        PlayBackward(from, time, runCallbacks);
    }
}

void Sequence::PlayForward(float from, float to, bool runCallbacks) {
    // Index loop: a callback may kill the sequence, but entries are never added once it has started.
    for (std::size_t i = 0; i < _entries.size() && IsActive(); ++i) {
        const Entry& entry = _entries[i];
        if (entry.start > to) {
            break;
        }
        if (entry.tween) {
            // Tweens that ended before the old playhead already had their last update on an
            // earlier move.
            if (entry.End() >= from) {
                entry.tween->GotoTime(to - entry.start, !runCallbacks);
            }
        } else if (runCallbacks && entry.start > from && entry.callback) {
            entry.callback();
        }
    }
}

void Sequence::PlayBackward(float from, float to, bool runCallbacks) {
    // Later entries are undone first, so where two tweens drive the same value, the earlier one
    // has the last word. The decrement sits in the condition because the index is unsigned.
    for (std::size_t i = _entries.size(); i-- > 0 && IsActive();) {
        const Entry& entry = _entries[i];
        if (entry.start > from || entry.End() < to) {
            continue;
        }
        if (entry.tween) {
            entry.tween->GotoTime(to - entry.start, !runCallbacks);
        } else if (runCallbacks && entry.start < from && entry.start >= to && entry.callback) {
            entry.callback();
        }
    }
}

void Sequence::OnStopped() {
    for (const Entry& entry : _entries) {
        if (entry.tween) {
            entry.tween->Kill();
        }
    }
}

} // namespace Tween
