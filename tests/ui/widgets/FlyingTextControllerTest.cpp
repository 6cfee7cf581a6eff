/*
 * Checks the queue of a controller that lets short texts fly up one after another. Show() only
 * queues a text; advancing the runtime starts the flights, spaced by the spawn delay.
 */
#include "ui/widgets/FlyingTextController.h"

#include <gtest/gtest.h>

#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"

namespace Brannok::UI {
namespace {

struct FlyingTexts {
    FlyingTexts() {
        FlyingTextController::Settings settings;
        settings.spawnDelay = 0.2f;
        settings.flyTime = 0.5f;
        settings.maxQueueCount = 3;
        settings.endPos = {0, 100};
        controller = &runtime.Root().Add<FlyingTextController>("Texts", settings);
    }
    Engine::Runtime runtime{true};
    FlyingTextController* controller = nullptr;
};

TEST(FlyingTextControllerTest, DropsTextsBeyondTheQueueLimit) {
    FlyingTexts f;
    EXPECT_TRUE(f.controller->Show("a"));
    EXPECT_TRUE(f.controller->Show("b"));
    EXPECT_TRUE(f.controller->Show("c"));
    // No frame has run, so the first three texts still wait and fill the limit of 3.
    EXPECT_FALSE(f.controller->Show("d"));
    EXPECT_EQ(f.controller->PendingCount(), 3);
}

TEST(FlyingTextControllerTest, StartsOneTextPerSpawnDelayAndReusesFinishedOnes) {
    FlyingTexts f;
    f.controller->Show("+1");
    f.controller->Show("+2");
    f.runtime.Advance(0.21);
    EXPECT_EQ(f.controller->FlyingCount(), 1);
    EXPECT_EQ(f.controller->PendingCount(), 1);
    // At 0.41 seconds the second text has started, while the first is still within its 0.5 second
    // flight.
    f.runtime.Advance(0.2);
    EXPECT_EQ(f.controller->FlyingCount(), 2);
    f.runtime.Advance(1.0);
    EXPECT_EQ(f.controller->FlyingCount(), 0);
    // Finished texts stay as children, ready for the next one to use.
    EXPECT_EQ(f.controller->Children().size(), 2u);

    f.controller->Show("<color=#FF0000>+3</color>"); // the delay has long passed: starts at once
    f.runtime.AdvanceFrames(1);
    EXPECT_EQ(f.controller->FlyingCount(), 1);
    EXPECT_EQ(f.controller->Children().size(), 2u);
    const auto* first = static_cast<const FlyingText*>(f.controller->Children()[0].get());
    EXPECT_TRUE(first->ActiveSelf());
    // The third text took over the first child, and its colour tag is not part of the plain text.
    EXPECT_EQ(first->GetText().PlainText(), "+3");
    // Outlasts the 0.5 second flight, so the text has reached endPos and been switched off.
    f.runtime.Advance(0.6);
    EXPECT_EQ(first->AnchoredPosition, (Engine::Vec2{0, 100}));
    EXPECT_FALSE(first->ActiveSelf());
}

} // namespace
} // namespace Brannok::UI
