#include "ui/widgets/UIRewardFlights.h"

#include <algorithm>

#include "platform/engine/Image.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/cave/UIMoneyTab.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/widgets/FlyingIcons.h"

namespace Brannok::UI {

namespace {

// Gift and reward icons fly on the second flying-items layer.
constexpr int REWARD_LAYER = 2;
constexpr Engine::Vec2 ICON_SIZE{70, 70};

} // namespace

void UIRewardFlights::ToInventory(UIManager& uiManager, Engine::SpritePtr icon, Engine::Vec2 from,
                                  int count) {
    const Engine::Vec2 target = uiManager.NavigationPanel().InventoryIcon().WorldPivot();
    for (int i = 0; i < std::min(count, MAX_ICONS); ++i) {
        FlyingIcons::Fly(uiManager.GetFlyingItemsParent(REWARD_LAYER), icon, ICON_SIZE, from, target,
                         uiManager.GetRandom(),
                         [&uiManager] { uiManager.NavigationPanel().InventoryButtonShake(); });
    }
}

void UIRewardFlights::ToMoneyTab(UIManager& uiManager, Engine::Vec2 from, int count) {
    auto* tab = dynamic_cast<UIMoneyTab*>(uiManager.MoneyTab());
    const Engine::Vec2 target =
        tab != nullptr ? tab->IconRectTransform().WorldPivot() : Engine::Vec2{-200, 600};
    for (int i = 0; i < std::min(count, MAX_ICONS); ++i) {
        FlyingIcons::Fly(uiManager.GetFlyingItemsParent(REWARD_LAYER), UIArt::MoneyIcon(), {54, 54}, from,
                         target, uiManager.GetRandom(), [tab] {
                             if (tab != nullptr) {
                                 tab->ShakeIcon();
                             }
                         });
    }
}

} // namespace Brannok::UI
