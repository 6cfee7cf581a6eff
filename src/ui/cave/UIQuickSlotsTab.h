#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tweener.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Brannok::UI {

class UIQuickTabSlot;

// The quick-use strip of the cave screen: a toggle button that slides the row of quick slots in and
// out.
class UIQuickSlotsTab : public UIElement {
public:
    // Number of quick slots.
    static constexpr int SLOT_COUNT = 3;
    // Seconds the strip takes to open or close.
    static constexpr float SWITCH_TIME = 0.25f;

    // Builds the closed strip.
    UIQuickSlotsTab();

    // Wires the toggle, pads the saved slots to the slot count, shows them and starts closed.
    void Initialize(GameManager& gameManager, UIManager& uiManager);
    // Opens or closes at once.
    void SwitchInstante(bool open);
    // Opens or closes with a slide and a fade.
    void Switch();

    // True while open.
    bool IsOpen() const { return _isOpen; }
    // The slots.
    const std::vector<UIQuickTabSlot*>& Slots() const { return _slots; }
    // The toggle button.
    Engine::Button& ToggleButton() const { return *_btn; }

private:
    std::vector<UIQuickTabSlot*> _slots;
    Engine::Vec2 _closedPosition;
    Engine::Vec2 _openedPosition;
    Engine::Node* _slotGroup = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Button* _btn = nullptr;
    Engine::Text* _caption = nullptr;
    bool _isOpen = false;
    Tween::TweenHandle _move;
    Tween::TweenHandle _fade;
    Tween::TweenHandle _turn;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
