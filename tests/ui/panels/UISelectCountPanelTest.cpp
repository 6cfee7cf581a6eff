/*
 * Checks how a slider position becomes a whole count and how that count reaches the caller.
 * CountAt does the arithmetic as a static function, while the fixture tests open the panel through
 * the UI manager, move the slider and raise clicks.
 */
#include "ui/panels/UISelectCountPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"

namespace Brannok::UI {
namespace {

TEST(UISelectCountPanelCount, SliderPicksATruncatedCountInTheRange) {
    // Interpolating 1..10 at 0.55 gives 1 + 9 * 0.55 = 5.95, and 5 is expected because the
    // fraction is dropped, not rounded. Slider values outside 0..1 stop at the ends of the range.
    const struct {
        int min, max;
        float slider;
        int count;
    } cases[] = {
        {1, 10, 0.0f, 1},  {1, 10, 1.0f, 10}, {1, 10, 0.55f, 5}, {1, 10, -0.5f, 1},
        {1, 10, 1.5f, 10}, {0, 3, 0.99f, 2},  {5, 5, 0.7f, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UISelectCountPanel::CountAt(c.min, c.max, c.slider), c.count)
            << c.min << ".." << c.max << " @ " << c.slider;
    }
}

class UISelectCountPanelTest : public ::testing::Test {
protected:
    void SetUp() override { h.Init(); }
    UISelectCountPanel& Panel() { return h.ui->SelectCountPanel(); }

    Testing::UITestHarness h;
};

TEST_F(UISelectCountPanelTest, OpensAtTheMinimumAndFollowsTheSlider) {
    // Moves the slider away first, so the 0 read after opening proves a reset and not an untouched
    // default.
    Panel().CountSlider().SetValue(0.8f);
    h.ui->OpenSelectCountPanel(1, 2000, nullptr);
    EXPECT_FLOAT_EQ(Panel().CountSlider().Value(), 0.0f);
    EXPECT_EQ(Panel().CountText().GetText(), "1/2K");
    Panel().CountSlider().SetValue(1.0f);
    EXPECT_EQ(Panel().CountText().GetText(), "2K/2K");
}

TEST_F(UISelectCountPanelTest, AcceptHandsOverTheCountWithASoundAndTheBackdropClosesSilently) {
    int chosen = -1;
    h.ui->OpenSelectCountPanel(1, 10, [&](int count) { chosen = count; });
    Panel().CountSlider().SetValue(0.55f);
    h.sounds.clear();
    Panel().AcceptButton().onClick.Raise();
    EXPECT_EQ(chosen, 5);
    EXPECT_EQ(h.sounds.size(), 1u);
    h.game.runtime.Advance(0.5);
    EXPECT_FALSE(Panel().IsOpened());

    // -1 lies outside 1..10, so finding it again at the end shows that the callback did not run.
    chosen = -1;
    h.ui->OpenSelectCountPanel(1, 10, [&](int count) { chosen = count; });
    h.sounds.clear();
    Panel().Backdrop().onClick.Raise();
    h.game.runtime.Advance(0.5);
    EXPECT_FALSE(Panel().IsOpened());
    EXPECT_TRUE(h.sounds.empty());
    EXPECT_EQ(chosen, -1);
}

} // namespace
} // namespace Brannok::UI
