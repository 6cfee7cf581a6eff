#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/tween/Tweener.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
struct CaveState;
}

namespace Brannok::UI {

class UIResourceItemTab;

// A two-sided card of one cave in the resources panel: the front shows the cave's picture and name, the
// back the player's resources from that cave with their counts. A click flips it; an opened card flips
// back by itself after a while.
class UICaveCard : public UIElement {
public:
    // Seconds of each half of a flip.
    static constexpr float HALF_FLIP_TIME = 0.2f;
    // Seconds an opened card stays open.
    static constexpr float OPEN_TIME = 2.5f;
    // Resource slots on the back (a cave has at most six resources).
    static constexpr int SLOT_COUNT = 6;

    // Builds a closed card.
    UICaveCard();

    // Remembers the game (content, state, localisation come through it) and wires the click.
    void Initialize(GameManager& gameManager, UIManager& uiManager);
    // Shows a cave on the front, closed.
    void Set(const CaveState& caveState);
    // Flips the card.
    void OnClick();
    // Counts the open time and closes the card when it is over.
    void Update(float dt) override;
    // A card shown again starts closed.
    void OnShown() override;

    // True while the back is shown (or turning to it).
    bool IsOpened() const { return _isOpened; }
    // The front side.
    Engine::Node& Front() const { return *_front; }
    // The back side.
    Engine::Node& Back() const { return *_back; }
    // The count text of a back slot.
    Engine::Text& SlotCount(int slot) const;
    // A back slot.
    UIResourceItemTab& Slot(int slot) const { return *_slots[static_cast<std::size_t>(slot)]; }

private:
    void Flip();
    void ShowSide();
    void FillBack();

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::string _caveId;
    Engine::Button* _button = nullptr;
    Engine::Node* _front = nullptr;
    Engine::Node* _back = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _name = nullptr;
    std::vector<UIResourceItemTab*> _slots;
    bool _isOpened = false;
    float _time = 0;
    Tween::TweenHandle _flip;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
