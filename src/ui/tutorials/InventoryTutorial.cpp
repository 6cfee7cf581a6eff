#include "ui/tutorials/InventoryTutorial.h"

namespace Brannok::UI {

InventoryTutorial::InventoryTutorial(Targets targets)
    : SpotlightTutorial("inventory_tutorial", BubbleTerms("inventory_tutorial", 6),
                        {targets.inventoryButton}),
      _targets(std::move(targets)) {}

Engine::Task InventoryTutorial::Steps() {
    co_await Begin();
    co_await Spot(_targets.inventoryButton, 1.0f);
    co_await Unlock(_targets.inventoryButton);
    Say(0);
    co_await Press(_targets.inventoryButton);
    co_await HideBubble(0);
    co_await Shrink(0.5f);
    Centre();
    co_await Spot(_targets.categories, 0.5f);
    Say(1);
    co_await Tap();
    co_await HideBubble(1);
    co_await Spot(_targets.backpackButton, 0.7f);
    Say(2);
    co_await Tap();
    co_await HideBubble(2);
    co_await Spot(_targets.resourcesButton, 0.5f);
    Say(3);
    co_await Press(_targets.resourcesButton);
    co_await Engine::NextFrame();
    co_await HideBubble(3);
    co_await Spot(_targets.storageButton, 0.5f);
    Say(4);
    co_await Tap();
    co_await HideBubble(4);
    co_await Spot(_targets.craftButton, 0.5f);
    Say(5);
    co_await Tap();
    co_await HideBubble(5);
    co_await Shrink(0.5f);
    Centre();
    co_await Release();
}

} // namespace Brannok::UI
