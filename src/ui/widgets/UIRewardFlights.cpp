/*
 * Finds the point where a reward lands and hands the flight to the shared feedback effects, with a
 * callback that shakes the target. The target point is read once, before the flights are started.
 */
#include "ui/widgets/UIRewardFlights.h"

#include <algorithm>

#include "platform/engine/Image.h"
#include "ui/UIManager.h"
#include "ui/cave/UIMoneyTab.h"
#include "ui/effects/UIFeedback.h"
#include "ui/navigation/UINavigationPanel.h"

namespace Brannok::UI {

namespace {

// Gift and reward icons fly on the second flying-items layer.
constexpr int REWARD_LAYER = 2;

} // namespace

void UIRewardFlights::ToInventory(UIManager& uiManager, Engine::SpritePtr icon, Engine::Vec2 from,
                                  int count) {
    const Engine::Vec2 target = uiManager.NavigationPanel().InventoryIcon().WorldPivot();
    // A count of 3 sends 3 icons and 25 sends 10; zero or a negative count never enters the loop.
    for (int i = 0; i < std::min(count, MAX_ICONS); ++i) {
        uiManager.Feedback().FlyItem(icon, from, target, REWARD_LAYER,
                                     [&uiManager] { uiManager.NavigationPanel().InventoryButtonShake(); });
    }
}

void UIRewardFlights::ToMoneyTab(UIManager& uiManager, Engine::Vec2 from, int amount) {
    // The cast gives null for a missing tab or one of another type, and then no gem flies.
    auto* tab = dynamic_cast<UIMoneyTab*>(uiManager.MoneyTab());
    if (tab != nullptr && amount > 0) {
        uiManager.Feedback().FlyGem(from, tab->IconRectTransform().WorldPivot(), amount, REWARD_LAYER,
                                    [tab] { tab->ShakeIcon(); });
    }
}

} // namespace Brannok::UI
