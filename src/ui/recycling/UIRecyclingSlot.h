#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "ui/widgets/UILoadSlot.h"

namespace Brannok {
class Recycling;
class UIManager;
struct ResourceItemState;
} // namespace Brannok

namespace Brannok::UI {

// The recycler's slot: a plus sign while empty, the loaded resource's icon and units left while
// loaded. Pressing it opens the resource selection full-screen; the chosen units become the batch.
class UIRecyclingSlot : public UILoadSlot {
public:
    // Builds the empty slot.
    UIRecyclingSlot();

    // Keeps the rules and calls onLoaded after each new batch.
    void Init(UIManager& uiManager, Recycling& recycling, std::function<void()> onLoaded);
    // The selection panel's choice: loads it, closes the selection and refreshes.
    void OnResourceItemTake(const ResourceItemState& stack, int count);
    // Shows the plus sign or the batch.
    void Refresh();

private:
    UIManager* _uiManager = nullptr;
    Recycling* _recycling = nullptr;
    std::function<void()> _onLoaded;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
