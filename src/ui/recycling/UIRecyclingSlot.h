#pragma once

#include <functional>

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class Recycling;
class UIManager;
struct ResourceItemState;
} // namespace Brannok

namespace Brannok::UI {

// The recycler's slot: a plus sign while empty, the loaded resource's icon and units left while
// loaded. Pressing it opens the resource selection full-screen; the chosen units become the batch.
class UIRecyclingSlot : public Engine::Button {
public:
    // Builds the empty slot.
    UIRecyclingSlot();

    // Keeps the rules and calls onLoaded after each new batch.
    void Init(UIManager& uiManager, Recycling& recycling, std::function<void()> onLoaded);
    // The selection panel's choice: loads it, closes the selection and refreshes.
    void OnResourceItemTake(const ResourceItemState& stack, int count);
    // Shows the plus sign or the batch.
    void Refresh();

    // The plus sign.
    Engine::Node& Plus() const { return *_plus; }
    // The units-left text.
    Engine::Text& CountText() const { return *_countText; }

private:
    UIManager* _uiManager = nullptr;
    Recycling* _recycling = nullptr;
    std::function<void()> _onLoaded;
    Engine::Node* _plus = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
    int _shownCount = -1;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
