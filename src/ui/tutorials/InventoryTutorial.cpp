/*
 * Leads through the inventory with six bubbles, numbered 0 to 5 to match the count given to
 * BubbleTerms.
 */
#include "ui/tutorials/InventoryTutorial.h"

namespace Brannok::UI {

InventoryTutorial::InventoryTutorial(Targets targets)
    : SpotlightTutorial("inventory_tutorial", BubbleTerms("inventory_tutorial", 6),
                        {targets.inventoryButton}),
      _targets(std::move(targets)) {}

Engine::Task InventoryTutorial::Steps() {
    co_await Begin();
    co_await UnlockAndPoint(0, _targets.inventoryButton, 1.0f);
    co_await Shrink(0.5f);
    Centre();
    co_await Explain(1, _targets.categories, 0.5f);
    co_await Explain(2, _targets.backpackButton, 0.7f);
    // Point instead of Explain: the storage and craft buttons are on the page this tab opens, so
    // the script needs the press first.
    co_await Point(3, _targets.resourcesButton, 0.5f);
    co_await Explain(4, _targets.storageButton, 0.5f);
    co_await Explain(5, _targets.craftButton, 0.5f);
    co_await Shrink(0.5f);
    Centre();
    co_await Release();
}

} // namespace Brannok::UI
