/*
 * Drives tween sequences with fixed time steps and checks when their parts run, in what order and
 * with which final values. MoveTo supplies tweens over local floats, and Journal records callbacks
 * with the time of the step in which they fired. The tests go from building a timeline through
 * loops and early kills to refused tweens and nested sequences. The locals are captured by
 * reference, so they must outlive every step that can still touch them.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

using Tween::LoopType;

namespace {

// Records what happened and when (in steps of the test clock).
struct Journal {
    // Moved on by Tick alone; a test that calls Run directly gets events stamped with 0 and should
    // compare only names.
    float clock = 0;
    std::vector<std::pair<std::string, float>> events;
    // The callback keeps a pointer to this journal, so the journal must not move or be destroyed
    // while a tween can still call it.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.emplace_back(what, clock); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) {
            names.push_back(e.first);
        }
        return names;
    }
};

// A number and a tween of it to a target from wherever it is when the tween starts.
Tween::TweenHandle MoveTo(float& value, float to, float duration) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration);
}

} // namespace

class SequenceTest : public TweenTest {
protected:
    void Tick(Journal& journal, float dt, int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so an event carries the end time of its step: a callback at
            // position 0 is noted at 0.125.
            journal.clock += dt;
            Run(dt);
        }
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksRunInTimelineOrder) {
    Journal journal;
    float a = 0, b = 0, d = 0;
    auto seq = Tween::NewSequence();
    // A fills 0 to 1 and B joins at A's start, ending at 0.5. The interval lasts until 1.5 and D
    // until 2.5. InsertCallback uses an absolute position, so being added last does not make it
    // run last.
    seq->AppendCallback(journal.Note("start"))
        ->Append(MoveTo(a, 1, 1)->OnComplete(journal.Note("A")))
        ->Join(MoveTo(b, 1, 0.5f)->OnComplete(journal.Note("B")))
        ->AppendInterval(0.5f)
        ->AppendCallback(journal.Note("after interval"))
        ->Append(MoveTo(d, 1, 1)->OnComplete(journal.Note("D")))
        ->InsertCallback(0.25f, journal.Note("inserted"));
    seq->OnComplete(journal.Note("sequence"));
    EXPECT_EQ(seq->Duration(), 2.5f);

    // Ten steps reach 1.25 s, inside the interval. Steps of 0.125 are exact in binary, which lets
    // the times be compared with ==.
    Tick(journal, 0.125f, 10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(d, 0) << "D waits for the interval";
    Tick(journal, 0.125f, 10);

    const std::vector<std::pair<std::string, float>> expected = {
        {"start", 0.125f},        {"inserted", 0.25f}, {"B", 0.5f},       {"A", 1.0f},
        {"after interval", 1.5f}, {"D", 2.5f},         {"sequence", 2.5f}};
    EXPECT_EQ(journal.events, expected);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_EQ(d, 1);
}

TEST_F(SequenceTest, OneLongStepPassesEverythingInOrder) {
    Journal journal;
    float x = 0;
    auto seq = Tween::NewSequence();
    seq->Append(MoveTo(x, 10, 1)->OnComplete(journal.Note("first")))
        ->AppendCallback(journal.Note("between"))
        ->Append(MoveTo(x, 20, 1)->OnComplete(journal.Note("second")))
        ->Prepend(MoveTo(x, -5, 0.5f)->OnComplete(journal.Note("prepended")));
    EXPECT_EQ(seq->Duration(), 2.5f);
    Run(10);
    EXPECT_EQ(journal.Names(), (std::vector<std::string>{"prepended", "first", "between", "second"}));
    EXPECT_EQ(x, 20);
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoPlaysBack) {
    float x = 0, w = 0;
    int starts = 0, ends = 0;
    auto seq = Tween::NewSequence();
    seq->AppendCallback([&starts] { ++starts; })
        ->Append(MoveTo(x, 10, 1))
        ->Append(MoveTo(x, 20, 1))
        ->Join(MoveTo(w, 3, 1))
        ->AppendCallback([&ends] { ++ends; });
    seq->SetLoops(2, LoopType::Restart);
    Run(0.25f, 10); // 2.5 s: half way through the first tween of the second cycle
    EXPECT_FLOAT_EQ(x, 5);
    // w ended the first cycle at 3 and its tween starts again only at 1 s into the cycle, so 0
    // proves the rewind.
    EXPECT_EQ(w, 0) << "a new cycle rewinds tweens it has not reached yet";
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
    Run(0.25f, 6);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(seq->IsActive());

    float y = 0;
    auto yoyo = Tween::NewSequence();
    yoyo->Append(MoveTo(y, 10, 1))->Append(MoveTo(y, 20, 1));
    yoyo->SetLoops(2, LoopType::Yoyo);
    Run(0.25f, 10); // 0.5 s into the backward cycle
    EXPECT_FLOAT_EQ(y, 15);
    // The backward cycle is now 1.5 s in, at timeline position 0.5, half way through the first
    // tween.
    Run(0.25f, 4);
    EXPECT_FLOAT_EQ(y, 5);
    Run(0.25f, 2);
    EXPECT_EQ(y, 0);
}

TEST_F(SequenceTest, KillDropsTheRestWhileCompleteFinishesIt) {
    // This local type hides the fixture's Run method, which is why the calls below are written
    // TweenTest::Run.
    struct Run {
        bool complete;
        std::vector<std::string> expected;
        float finalValue;
    };
    // After 0.25 s x is a quarter of the way to 20, so a plain kill leaves 5 and skips even
    // OnComplete. Completing fires the remaining callbacks in order and ends at 30.
    const Run runs[] = {{false, {"one"}, 5}, {true, {"one", "two", "three", "done"}, 30}};
    for (const Run& r : runs) {
        Journal journal;
        float x = 0;
        auto child = MoveTo(x, 20, 1);
        auto seq = Tween::NewSequence();
        seq->AppendCallback(journal.Note("one"))
            ->Append(child)
            ->AppendCallback(journal.Note("two"))
            ->Append(MoveTo(x, 30, 1))
            ->AppendCallback(journal.Note("three"));
        seq->OnComplete(journal.Note("done"));
        TweenTest::Run(0.25f);
        seq->Kill(r.complete);
        // Gives anything left alive time to run, so a late callback or value change would show up.
        TweenTest::Run(5);
        EXPECT_EQ(journal.Names(), r.expected) << "complete=" << r.complete;
        EXPECT_EQ(x, r.finalValue) << "complete=" << r.complete;
        EXPECT_FALSE(seq->IsActive());
        EXPECT_FALSE(child->IsActive()) << "tweens die with their sequence";
    }
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyRunOrBelongElsewhere) {
    Engine::LogCapture log;
    float x = 0;
    auto running = MoveTo(x, 1, 1);
    Run(0.25f);
    auto seq = Tween::NewSequence();
    seq->Append(running);
    EXPECT_EQ(seq->Duration(), 0) << "a started tween is not taken";
    EXPECT_TRUE(running->IsActive());

    auto fresh = MoveTo(x, 1, 1);
    seq->Append(fresh);
    auto other = Tween::NewSequence();
    // fresh already belongs to seq, so this second refusal brings the log count to 2.
    other->Append(fresh);
    EXPECT_EQ(other->Duration(), 0);
    EXPECT_EQ(log.Count("Tween: a tween that has started, stopped or joined a sequence cannot be added"), 2);

    // Starts seq, which closes it to additions; its duration stays at the 1 s that fresh brought.
    Run(0.25f);
    seq->Append(MoveTo(x, 2, 1));
    EXPECT_TRUE(log.Contains("Tween: cannot add a tween to a sequence that has started"));
    EXPECT_EQ(seq->Duration(), 1);
}

TEST_F(SequenceTest, NestedSequenceAndEaseOfTheWhole) {
    float x = 0, y = 0;
    auto inner = Tween::NewSequence();
    inner->Append(MoveTo(y, 4, 1));
    auto outer = Tween::NewSequence();
    outer->Append(MoveTo(x, 2, 1))->Append(inner);
    // The ease bends the time of the whole timeline, not each child's own progress, so it also
    // delays when inner begins.
    outer->SetEase(Tween::Ease::InQuad);
    Run(1); // eased time 0.25 x 2 = 0.5 s
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    Run(1);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 4);
    EXPECT_FALSE(inner->IsActive());
}
