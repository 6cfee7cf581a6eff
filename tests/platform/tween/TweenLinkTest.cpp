/*
 * Plays tweens through a real Engine::Runtime, whose frames step the current manager, in place of
 * the hand-stepped fixture. The tests follow the ties between the two: destroying a node ends its
 * tweens, the runtime's time scale reaches tweens on game time, and a new runtime starts with no
 * tweens from the one before. The last test drives a shake through a named trigger on a node.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

// Tweens played by a real runtime: stepped by its frames, killed with their nodes.

TEST(TweenLink, RuntimeStepsTweensAndNodeDestructionKillsThem) {
    Engine::Runtime runtime(true);
    Engine::Node& node = runtime.Root().Add<Engine::Node>("box");
    Engine::Node& other = runtime.Root().Add<Engine::Node>("other");
    int killed = 0, completed = 0;
    auto move = Tween::AnchorMove(node, {120, 0}, 1)->OnKill([&killed] { ++killed; });
    auto seq = Tween::NewSequence();
    seq->Append(Tween::Scale(node, 2, 1))->OnComplete([&completed] { ++completed; });
    auto survivor = Tween::AnchorMove(other, {60, 0}, 1);

    // Thirty frames bring a one-second move from 0 to 60 of 120, so a frame here is 1/60 s.
    runtime.AdvanceFrames(30);
    EXPECT_NEAR(node.AnchoredPosition.x, 60, 0.01f);
    node.Destroy();
    // The handles are checked after one more frame, which gives the manager a step in which to
    // drop the tweens of the destroyed node.
    runtime.AdvanceFrames(1);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(seq->IsActive()) << "a sequence holding a tween of the node dies too";
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 0);
    // With the 31 frames already run this makes 71, past the 60 that the one-second move on the
    // other node needs.
    runtime.AdvanceFrames(40);
    EXPECT_EQ(other.AnchoredPosition.x, 60);
    EXPECT_FALSE(survivor->IsActive());
}

TEST(TweenLink, TimeScaleStopsGameTimeTweensOnly) {
    Engine::Runtime runtime(true);
    Engine::Node& node = runtime.Root().Add<Engine::Node>("box");
    float real = 0;
    Tween::AnchorMoveX(node, 100, 1);
    // SetUpdate(true) puts this tween on unscaled time, so it reaches 0.5 after 30 frames while
    // the move above stays at 0.
    Tween::Value(0, 1, 1, [&real](float v) { real = v; })->SetUpdate(true);
    runtime.SetTimeScale(0);
    runtime.AdvanceFrames(30);
    EXPECT_EQ(node.AnchoredPosition.x, 0);
    EXPECT_NEAR(real, 0.5f, 0.01f);
}

TEST(TweenLink, EachRuntimeGetsAFreshManager) {
    auto first = std::make_unique<Engine::Runtime>(true);
    Tween::TweenManager* before = &Tween::TweenManager::Current();
    float value = 0;
    Tween::Value(0, 1, 1, [&value](float v) { value = v; });
    // The pointer is used while the first runtime still exists and not again after the reset.
    EXPECT_EQ(before->ActiveCount(), 1);
    first.reset();

    Engine::Runtime second(true);
    Tween::TweenManager& now = Tween::TweenManager::Current();
    EXPECT_EQ(now.ActiveCount(), 0) << "tweens of a gone runtime are not carried over";
    Tween::Value(0, 1, 1, [&value](float v) { value = v; });
    second.AdvanceFrames(30);
    EXPECT_NEAR(value, 0.5f, 0.01f) << "the new runtime's manager is hooked to its frames";
}

TEST(TweenLink, RepeatedTriggerCompletesThePreviousRun) {
    Engine::Runtime runtime(true);
    Engine::Node& icon = runtime.Root().Add<Engine::Node>("icon");
    Tween::RegisterTrigger(icon, "Shake", [&icon] { return Tween::ShakeScale(icon, 0.5f, 0.3f); });
    icon.SetTrigger("Shake");
    runtime.AdvanceFrames(5);
    EXPECT_NE(icon.Scale, (Engine::Vec2{1, 1}));
    // This fires 5 frames into a 30-frame shake, while the scale is displaced. A second shake that
    // took that scale as its start would come to rest there and not at 1.
    icon.SetTrigger("Shake");
    runtime.AdvanceFrames(60);
    EXPECT_EQ(icon.Scale, (Engine::Vec2{1, 1})) << "the second shake started from rest";
}
