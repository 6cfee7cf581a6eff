#pragma once

#include <functional>

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GeodeBreaking;
class UIManager;
struct ItemState;
} // namespace Brannok

namespace Brannok::UI {

// The geode panel's slot: a plus sign while no geode kind is loaded (or none is left), else the loaded
// kind's icon and the geodes of it still in the inventory. Pressing it opens the inventory selection
// for geodes.
class UIGeodeBreakSlot : public Engine::Button {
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

    // The plus sign.
    Engine::Node& Plus() const { return *_plus; }
    // The count text.
    Engine::Text& CountText() const { return *_countText; }

private:
    UIManager* _uiManager = nullptr;
    GeodeBreaking* _geodes = nullptr;
    std::function<void()> _onChanged;
    Engine::Node* _plus = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
