#include "ui/review/UIReviewPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/Button.h"
#include "platform/engine/Log.h"
#include "ui/UITestHarness.h"

namespace Brannok {
namespace {

// The five-star path for a game without a store page, with one that opens and with one that will not:
// the reward is paid only for a store page that really opened.
TEST(UIReviewPanelTest, FiveStarsPayOnlyWhenTheStorePageReallyOpened) {
    enum class Store { None, Opens, Fails };
    struct Case {
        Store store;
        bool asksForReview; // the review part with "yes" and "no" appears
        bool rated;
        int money;
    };
    const Case cases[] = {
        {Store::None, false, true, 0},
        {Store::Opens, true, true, UI::UIReviewPanel::REVIEW_REWARD},
        {Store::Fails, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.store));
        Testing::UITestHarness harness;
        int opened = 0;
        std::function<bool()> opener;
        if (c.store != Store::None) {
            opener = [&opened, c] {
                ++opened;
                return c.store == Store::Opens;
            };
        }
        auto& panel = harness.ui->AddPanel(std::make_unique<UI::UIReviewPanel>(opener));
        harness.Init();
        GameState& state = harness.game.manager->GameState();
        const int money = state.PlayerState.Money;
        panel.Show();
        panel.Star(4).onClick.Raise();
        harness.game.runtime.Advance(3.2); // five stars light, then a second's pause
        EXPECT_EQ(panel.ReviewPart().ActiveInHierarchy(), c.asksForReview);
        if (c.asksForReview) {
            panel.YesButton().onClick.Raise();
        }
        harness.game.runtime.Advance(1.5);
        EXPECT_FALSE(panel.IsOpened());
        EXPECT_EQ(opened, c.asksForReview ? 1 : 0);
        EXPECT_EQ(state.IsRated, c.rated);
        EXPECT_EQ(state.PlayerState.Money - money, c.money);
    }
}

TEST(UIReviewPanelTest, NoLeavesTheGameUnratedAndTheNextShowingStartsWithFreshStars) {
    Testing::UITestHarness harness;
    auto& panel = harness.ui->AddPanel(std::make_unique<UI::UIReviewPanel>([] { return true; }));
    harness.Init();
    panel.Show();
    panel.Star(4).onClick.Raise();
    harness.game.runtime.Advance(3.2);
    panel.NoButton().onClick.Raise();
    harness.game.runtime.Advance(1.5);
    EXPECT_FALSE(panel.IsOpened());
    EXPECT_FALSE(harness.game.manager->GameState().IsRated);
    panel.Show();
    EXPECT_FALSE(panel.IsStarLit(4));
    EXPECT_TRUE(panel.Star(4).Interactable());
}

} // namespace
} // namespace Brannok
