#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "ui/widgets/UILoadSlot.h"

namespace Brannok {
class GeodeBreaking;
class UIManager;
struct ItemState;
} // namespace Brannok

namespace Brannok::UI {

// The geode panel's slot: a plus sign while no geode kind is loaded (or none is left), else the loaded
// kind's icon and the geodes of it still in the inventory. Pressing it opens the inventory selection
// for geodes.
class UIGeodeBreakSlot : public UILoadSlot {
public:
    // Builds the empty slot.
    UIGeodeBreakSlot();

    // Keeps the rules and calls onChanged after a kind is loaded.
    void Init(UIManager& uiManager, GeodeBreaking& geodes, std::function<void()> onChanged);
    // The selection's choice: loads the kind (one moves up when none is active) and refreshes.
    void OnItemTake(const ItemState& stack);
    // Moves one geode of the loaded kind to the active place and refreshes.
    void MoveOneToActiveSlot();
    // Shows the plus sign or the loaded kind.
    void Refresh();

private:
    UIManager* _uiManager = nullptr;
    GeodeBreaking* _geodes = nullptr;
    std::function<void()> _onChanged;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
