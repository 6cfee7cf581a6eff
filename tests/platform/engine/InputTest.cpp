/*
 * Drives pointer, key and wheel input through a runtime and checks which node is hit and which
 * events follow. Input calls are queued and take effect when a frame is advanced, so the tests
 * alternate between the two. Hit testing can also be asked directly, without a frame. Clicks from
 * the fixture's buttons gather in one log, which the tests compare by node name.
 */
#include "platform/engine/Input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"

namespace Engine {
namespace {

// Two overlapping buttons at the canvas centre, "Back" first in sibling order, and a click log.
struct InputFixture : ::testing::Test {
    Runtime runtime{true};
    // These references point into the runtime, which is declared first because members are
    // initialised in declaration order.
    Input& input = runtime.GetInput();
    Node& canvas = runtime.Root().Add<Node>("Canvas");
    Button& back = canvas.Add<Button>("Back");
    Button& front = canvas.Add<Button>("Front");
    std::vector<std::string> clicks;
    SubscriptionBag subs;

    InputFixture() {
        canvas.StretchToParent();
        for (Button* b : {&back, &front}) {
            b->Size = {200, 100};
            // The button pointer is captured by value, since the loop variable is gone by the time
            // a click arrives.
            subs.Add(b->onClick.Subscribe([this, b] { clicks.push_back(b->Name()); }));
        }
    }
    // Presses and releases in separate frames, so that the buttons see the press before the
    // release. Both happen at the same point, without a drag.
    void Tap(Vec2 at) {
        input.PointerDown(0, at);
        runtime.AdvanceFrames(1);
        input.PointerUp(0, at);
        runtime.AdvanceFrames(1);
    }
    std::string HitName(Vec2 at) {
        Node* hit = Input::TopmostAt(runtime.Root(), at);
        return hit == nullptr ? "none" : hit->Name();
    }
};

TEST_F(InputFixture, TopmostInDrawingOrderIsHitAndSortingOrderWins) {
    EXPECT_EQ(HitName({0, 0}), "Front");
    front.SetAsFirstSibling();
    EXPECT_EQ(HitName({0, 0}), "Back");
    // Front is now the first sibling, so its win below can come only from its higher sorting
    // order.
    back.SortingOrder = -1; // any override layer draws after the rest, lower orders first
    front.SortingOrder = 2;
    EXPECT_EQ(HitName({0, 0}), "Front");
    back.SortingOrder = 3;
    EXPECT_EQ(HitName({0, 0}), "Back");
    // The buttons are 200 wide around the centre and reach x = 100, so 150 lies beside them.
    EXPECT_EQ(HitName({150, 0}), "none");
}

TEST_F(InputFixture, KeptDrawingOrderFollowsCullingAndInputTargets) {
    EXPECT_EQ(HitName({0, 0}), "Front");
    front.SetCulled(true); // left out of drawing and hit testing
    EXPECT_EQ(HitName({0, 0}), "Back");
    front.SetCulled(false);
    Image& cover = canvas.Add<Image>("Cover");
    cover.Size = {400, 400};
    EXPECT_EQ(HitName({0, 0}), "Front"); // an image takes pointers only as a raycast target
    cover.SetRaycastTarget(true);
    EXPECT_EQ(HitName({0, 0}), "Cover");
    // The cover is not a button, yet as the topmost target it takes the press and neither button
    // below it clicks.
    Tap({0, 0});
    EXPECT_TRUE(clicks.empty());
    cover.SetRaycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"Front"});
}

TEST_F(InputFixture, CanvasGroupsLetPressesThroughWhenNotInteractableOrNotBlocking) {
    Node& panel = canvas.Add<Node>("Panel");
    panel.StretchToParent();
    Button& onPanel = panel.Add<Button>("OnPanel");
    onPanel.Size = {200, 100};
    EXPECT_EQ(HitName({0, 0}), "OnPanel");
    // A group that is not interactable lets the hit fall through to the button behind, unlike a
    // single disabled button, which still covers what lies below it.
    panel.AddCanvasGroup().SetInteractable(false);
    EXPECT_EQ(HitName({0, 0}), "Front");
    panel.GetCanvasGroup()->SetInteractable(true);
    panel.GetCanvasGroup()->SetBlocksInput(false);
    EXPECT_EQ(HitName({0, 0}), "Front");
    // Both group switches are on again, so the hit below passes through because the panel is
    // inactive.
    panel.GetCanvasGroup()->SetBlocksInput(true);
    panel.SetActive(false);
    EXPECT_EQ(HitName({0, 0}), "Front");
}

TEST_F(InputFixture, ClickNeedsReleaseOverTheSameInteractableButton) {
    Tap({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"Front"});

    clicks.clear();
    input.PointerDown(0, {0, 0});
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(front.IsPressed());
    input.PointerUp(0, {300, 300}); // released elsewhere
    runtime.AdvanceFrames(1);
    EXPECT_FALSE(front.IsPressed());
    EXPECT_TRUE(clicks.empty());

    front.SetInteractable(false);
    Tap({0, 0}); // a disabled button still covers the one below it
    EXPECT_TRUE(clicks.empty());

    front.SetInteractable(true);
    input.PointerDown(0, {0, 0});
    runtime.AdvanceFrames(1);
    // Switching off drops the current press for good. Switching back on before the release does
    // not revive it, so the release over the same button gives no click.
    front.SetInteractable(false);
    front.SetInteractable(true); // disabled mid-press: that press can no longer click
    input.PointerUp(0, {0, 0});
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputFixture, PressAndReleaseRaiseTheirEventsAndTouchPhasesAdvance) {
    int presses = 0, releases = 0;
    subs.Add(front.onPress.Subscribe([&] { ++presses; }));
    subs.Add(front.onRelease.Subscribe([&] { ++releases; }));
    EXPECT_EQ(input.FirstTouchPhase(), TouchPhase::None);
    input.PointerDown(3, {0, 0});
    input.PointerUp(3, {0, 0}); // same frame: the release waits for the next frame
    runtime.AdvanceFrames(1);
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.FirstTouchPhase(), TouchPhase::Began);
    EXPECT_EQ(input.PressedNode(3), &front);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    // The held-back release is handled now, and the click comes in the same frame. The touch is
    // still listed as Ended for this frame and is gone after the next one.
    runtime.AdvanceFrames(1);
    EXPECT_EQ(input.FirstTouchPhase(), TouchPhase::Ended);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Front"});
    runtime.AdvanceFrames(1);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.FirstTouchPhase(), TouchPhase::None);

    input.PointerDown(1, {0, 0});
    // The first frame reports Began; the second, without movement, reports Stationary.
    runtime.AdvanceFrames(2);
    EXPECT_EQ(input.FirstTouchPhase(), TouchPhase::Stationary);
    input.PointerMove(1, {2, 0});
    runtime.AdvanceFrames(1);
    EXPECT_EQ(input.FirstTouchPhase(), TouchPhase::Moved);
    input.PointerCancel(1);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(input.FirstTouchPhase(), TouchPhase::Canceled);
    EXPECT_EQ(clicks.size(), 1u); // a cancelled touch never clicks
}

TEST_F(InputFixture, KeysCountOncePerPress) {
    input.KeyDown(Key::Escape);
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(input.IsKeyPressedThisFrame(Key::Escape));
    EXPECT_FALSE(input.IsKeyPressedThisFrame(Key::Space));
    // No new KeyDown comes in, so the key is still held but no longer counts as newly pressed.
    runtime.AdvanceFrames(1);
    EXPECT_FALSE(input.IsKeyPressedThisFrame(Key::Escape));
    EXPECT_TRUE(input.IsKeyHeld(Key::Escape));
    input.KeyUp(Key::Escape);
    runtime.AdvanceFrames(1);
    EXPECT_FALSE(input.IsKeyHeld(Key::Escape));
}

TEST_F(InputFixture, DraggingAButtonInsideAScrollViewScrollsWithoutClicking) {
    ScrollView& view = canvas.Add<ScrollView>("View");
    view.Size = {400, 400};
    // Content 1000 high in a view 400 high leaves 600 units to scroll. The normalized position is
    // 1 at the top and falls by distance / 600.
    view.Content().Size.y = 1000;
    Button& item = view.Content().Add<Button>("Item");
    item.StretchToParent();
    subs.Add(item.onClick.Subscribe([this] { clicks.push_back("Item"); }));
    runtime.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.0f);

    input.PointerDown(0, {0, 0});
    runtime.AdvanceFrames(1);
    input.PointerMove(0, {0, 150}); // drag up: content follows, showing lower items
    runtime.AdvanceFrames(1);
    input.PointerUp(0, {0, 150});
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(item.IsPressed());
    // Dragging 150 units gives 1 - 150 / 600 = 0.75. The button had taken the press but loses it
    // to the scroll, so no click follows.
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.0f - 150.0f / 600.0f);

    input.PointerMove(0, {0, 0});
    input.WheelScrolled(1); // towards the top
    runtime.AdvanceFrames(1);
    // One wheel step moves the content 60 units: 150 - 60 = 90 from the top.
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.0f - 90.0f / 600.0f);
    // Far more than the 90 units left, so the position stops at the top, 1.
    input.WheelScrolled(100);
    runtime.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.0f);

    Tap({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"Item"});
}

TEST_F(InputFixture, ScrollViewClipsHitsToItsViewport) {
    ScrollView& view = canvas.Add<ScrollView>("View");
    view.Size = {400, 100};
    view.Content().Size.y = 1000;
    Button& item = view.Content().Add<Button>("Item");
    item.AnchorMin = item.AnchorMax = {0.5f, 1};
    item.Pivot = {0.5f, 1};
    item.Size = {100, 400}; // reaches 300 units below the viewport
    EXPECT_EQ(HitName({0, 0}), "Item");
    // The item spans y from 50 down to -350, so this point is inside its rect but below the
    // viewport, which ends at -50. Back and Front end at -50 too.
    EXPECT_EQ(HitName({0, -200}), "none");
}

TEST_F(InputFixture, SliderFollowsPressAndDrag) {
    Slider& slider = canvas.Add<Slider>("Volume");
    // Placed above the two buttons, with the track running from x = -100 to 100.
    slider.AnchoredPosition = {0, 300};
    slider.Size = {200, 40};
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    subs.Add(slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); }));
    // x = -50 is 50 of 200 units along, so the value on the 0 to 10 range is 2.5 before rounding.
    input.PointerDown(0, {-50, 300}); // a quarter along
    runtime.AdvanceFrames(1);
    input.PointerMove(0, {500, 300}); // past the end
    runtime.AdvanceFrames(1);
    input.PointerUp(0, {500, 300});
    runtime.AdvanceFrames(1);
    // The drag past the end is held at 10, and the release at the same point adds no further
    // notification.
    EXPECT_EQ(values, (std::vector<float>{2, 10})); // 2.5 rounds to even
    slider.SetValue(10);
    EXPECT_EQ(values.size(), 2u); // no change, no notification
}

} // namespace
} // namespace Engine
