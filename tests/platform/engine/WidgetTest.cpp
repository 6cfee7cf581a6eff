/*
 * Checks the geometry and state of several widgets without a window, using the null device's
 * recorded calls where drawing matters. Image fills run as a parameterised table, and layout
 * groups share a fixture with three children. The scroll view, slider and particle emitter are
 * each driven through a short sequence in which later expectations build on earlier steps.
 * Expected rectangles use a y axis that points up, so stacks start at high y values.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Image.h"
#include "platform/engine/LayoutGroup.h"
#include "platform/engine/NullRenderDevice.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"

namespace Engine {
namespace {

struct FillCase {
    Image::FillMethod method;
    Image::FillOrigin origin;
    Rect rect;            // of a 100 x 50 image centred on the canvas, filled to 0.25
    float u0, v0, u1, v1; // sprite part drawn
};

class ImageFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, PartialFillCutsRectAndSprite) {
    const FillCase& c = GetParam();
    Image image("Bar");
    image.Size = {100, 50};
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(0.25f);
    EXPECT_EQ(image.FilledRect(), c.rect);

    // A recording device that keeps the sprite part of the last call.
    struct UvDevice : NullRenderDevice {
        // Starts at zero, so a Draw that never reached DrawSprite would fail the checks on u1 and
        // v1.
        float uv[4] = {};
        void DrawSprite(const Sprite& s, const Rect& r, Color t, float rot, Vec2 p, float u0, float v0,
                        float u1, float v1) override {
            // The base class still records the call; the override only adds the sprite
            // coordinates.
            NullRenderDevice::DrawSprite(s, r, t, rot, p, u0, v0, u1, v1);
            uv[0] = u0, uv[1] = v0, uv[2] = u1, uv[3] = v1;
        }
    } device;
    // The sprite is needed for Draw to go through DrawSprite; an image without one is drawn with
    // FillRect.
    image.SetSprite(std::make_shared<Sprite>(4, 4));
    image.Draw(device);
    EXPECT_FLOAT_EQ(device.uv[0], c.u0);
    EXPECT_FLOAT_EQ(device.uv[1], c.v0);
    EXPECT_FLOAT_EQ(device.uv[2], c.u1);
    EXPECT_FLOAT_EQ(device.uv[3], c.v1);
}

// The full rectangle spans x -50 to 50 and y -25 to 25. A quarter is 25 wide or 12.5 high, so the
// End cases begin at 50 - 25 = 25 and 25 - 12.5 = 12.5. Vertical Start fills from the bottom, yet
// takes v from 0.75 to 1, because v runs downwards while canvas y runs upwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFillTest,
    ::testing::Values(
        FillCase{Image::FillMethod::Horizontal, Image::FillOrigin::Start, {-50, -25, 25, 50}, 0, 0, 0.25f, 1},
        FillCase{Image::FillMethod::Horizontal, Image::FillOrigin::End, {25, -25, 25, 50}, 0.75f, 0, 1, 1},
        FillCase{
            Image::FillMethod::Vertical, Image::FillOrigin::Start, {-50, -25, 100, 12.5f}, 0, 0.75f, 1, 1},
        FillCase{
            Image::FillMethod::Vertical, Image::FillOrigin::End, {-50, 12.5f, 100, 12.5f}, 0, 0, 1, 0.25f}));

TEST(Image, EmptyFillAndInvisibleImagesDrawNothing) {
    NullRenderDevice device;
    Image image("Dot");
    // Clamped to 0, which makes the first Draw record nothing.
    image.SetFillAmount(-1);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    image.Draw(device);
    // Full again, so the zero alpha alone keeps the second Draw from recording a call.
    image.SetFillAmount(1);
    image.AddCanvasGroup().SetAlpha(0);
    image.Draw(device);
    EXPECT_EQ(device.DrawCallCount(), 0);
    image.GetCanvasGroup()->SetAlpha(1);
    image.Draw(device);
    EXPECT_EQ(device.Calls().at(0).kind, NullRenderDevice::CallKind::FillRect);
}

// A 200 x 300 group with lower-left corner at the canvas centre and three 40 x 20 children.
struct LayoutFixture : ::testing::Test {
    LayoutGroup group{"Group", LayoutGroup::Axis::Vertical};
    Node* items[3];

    LayoutFixture() {
        group.Pivot = {0, 0};
        group.Size = {200, 300};
        for (Node*& item : items) {
            // The group keeps the child; the array only points at it, for use while the group
            // lives.
            item = &group.Add<Node>("Item");
            item->Size = {40, 20};
        }
        group.SetSpacing(10);
        group.SetPadding({5, 5, 8, 8});
    }
};

TEST_F(LayoutFixture, VerticalStacksFromTheTopWithAlignmentAndSkipsInactiveChildren) {
    group.SetChildAlignment({0, 1});
    group.Layout();
    // The first child's lower edge is 300 - 8 padding - 20 height = 272, and the next is 272 - 10
    // spacing - 20 = 242.
    EXPECT_EQ(items[0]->LocalRect(), (Rect{5, 272, 40, 20}));
    EXPECT_EQ(items[1]->LocalRect(), (Rect{5, 242, 40, 20}));
    items[1]->SetActive(false);
    // The inactive child takes neither height nor spacing: 20 + 10 + 20 = 50. The last item rests
    // on the padding at 8 and the first sits at 8 + 20 + 10 = 38. On the right, x is 200 - 5 - 40
    // = 155.
    group.SetChildAlignment({1, 0}); // lower right: run of 50 ends at the bottom padding
    group.Layout();
    EXPECT_EQ(items[0]->LocalRect(), (Rect{155, 38, 40, 20}));
    EXPECT_EQ(items[2]->LocalRect(), (Rect{155, 8, 40, 20}));
}

TEST_F(LayoutFixture, HorizontalStretchesAcrossAndFitsItsSize) {
    LayoutGroup row("Row", LayoutGroup::Axis::Horizontal);
    row.Pivot = {0, 0};
    row.Size = {500, 60};
    for (int i = 0; i < 2; ++i) {
        row.Add<Node>("Cell").Size = {30, 10};
    }
    row.SetSpacing(4);
    row.SetPadding({2, 2, 5, 5});
    row.SetControlCrossSize(true);
    row.SetFitContent(true);
    row.Layout();
    // Fitting replaces the 500 by 2 + 30 + 4 + 30 + 2 = 68. Across the row, cells are stretched
    // from 10 to 60 - 5 - 5 = 50.
    EXPECT_FLOAT_EQ(row.Size.x, 68);
    EXPECT_EQ(row.Children()[0]->LocalRect(), (Rect{2, 5, 30, 50}));
    EXPECT_EQ(row.Children()[1]->LocalRect(), (Rect{36, 5, 30, 50}));
}

TEST(ScrollView, NormalizedPositionMapsTheScrollRange) {
    ScrollView view("List");
    view.Size = {100, 200};
    view.Content().Size.y = 600; // 400 of range
    EXPECT_EQ(view.NormalizedPosition(), (Vec2{0, 1}));
    // 1 is the top and 0 the bottom, so 0.25 puts the content at (1 - 0.25) * 400 = 300. Values
    // outside that range are clamped, as -4 shows.
    view.SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(view.Content().AnchoredPosition.y, 300);
    view.SetVerticalNormalizedPosition(-4);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0);
    // Shrinking the content alone does not move it; the offset is corrected by Layout. With
    // nothing left to scroll, the position reads 1, the top.
    view.Content().Size.y = 100; // now fits: layout pulls it back to the top
    view.Layout();
    EXPECT_FLOAT_EQ(view.Content().AnchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);
}

TEST(Slider, RangeAndWholeNumbersConstrainTheValue) {
    Slider slider("S");
    int changes = 0;
    auto sub = slider.onValueChanged.Subscribe([&](float) { ++changes; });
    slider.SetRange(10, 0); // given backwards
    EXPECT_EQ(slider.MinValue(), 0);
    slider.SetValue(12);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetNormalizedValue(0.5f);
    EXPECT_EQ(slider.Value(), 5);
    slider.SetValueWithoutNotify(3.7f);
    // The clamped 12 and the normalized 0.5 each notified once; setting the range and the silent
    // 3.7 did not.
    EXPECT_EQ(changes, 2);
    // Turning whole numbers on rounds the value already held, 3.7, to 4.
    slider.SetWholeNumbers(true);
    EXPECT_EQ(slider.Value(), 4);
}

TEST(ParticleEmitter, BurstFallsFadesAndExpires) {
    ParticleEmitter emitter("Debris");
    ParticleEmitter::Settings settings;
    settings.lifetime = 1;
    // Equal speed limits and no spread remove the randomness, so positions can be compared
    // exactly. Direction 0 points along positive x.
    settings.minSpeed = settings.maxSpeed = 100;
    settings.direction = 0;
    settings.spread = 0;
    settings.gravity = -50;
    settings.color = {1, 1, 1, 1};
    settings.endColor = {1, 1, 1, 1};
    emitter.SetSettings(settings);
    emitter.Emit(5);
    ASSERT_EQ(emitter.Particles().size(), 5u);
    emitter.Update(0.5f);
    EXPECT_FLOAT_EQ(emitter.Particles()[0].position.x, 50);
    // Gravity changes the velocity before the position moves: -50 * 0.5 = -25, then -25 * 0.5 =
    // -12.5. The result depends on the step, so two updates of 0.25 would give another value.
    EXPECT_FLOAT_EQ(emitter.Particles()[0].position.y, -12.5f);
    NullRenderDevice device;
    emitter.Draw(device);
    ASSERT_EQ(device.DrawCallCount(), 5);
    // Both colours have alpha 1, so the 0.5 comes from the age, half of the lifetime.
    EXPECT_FLOAT_EQ(device.Calls()[0].color.a, 0.5f);
    // The age reaches the lifetime of 1 exactly, which is already enough to remove the particles.
    emitter.Update(0.5f);
    EXPECT_TRUE(emitter.Particles().empty());
}

} // namespace
} // namespace Engine
