#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class RuneWorkshop;
class UIManager;
struct ItemState;
} // namespace Brannok

namespace Brannok::UI {

class PlaceRuneAnimation;

// One of the pickaxe's three rune sockets on the upgrades screen: a plus sign while free, else the rune's
// icon and level. Pressing a free socket lets the player pick a rune to place (which may break); pressing
// a filled one opens the rune upgrade panel.
class UIPickaxeRuneSlot : public Engine::Button {
public:
    // Message shown when the chosen rune already sits in a socket.
    static constexpr const char* THIS_RUNE_PLACED_KEY = "this_rune_placed";
    // The message's button.
    static constexpr const char* CLOSE_KEY = "close";
    // Size of a socket.
    static constexpr float SIZE = 104;

    // Builds the socket of an index ("RuneSlot_" + index).
    explicit UIPickaxeRuneSlot(int slotIndex);

    // Takes the services it works with (all must outlive it); the animation may be null.
    void Init(GameManager& gameManager, UIManager& uiManager, RuneWorkshop& workshop,
              PlaceRuneAnimation* animation);
    // A filled socket opens the upgrade panel, a free one the selection of runes.
    void OnSlotClick();
    // Places one rune of the chosen stack (or says it is already placed) and plays the placing.
    void OnRuneChosen(const ItemState& stack);
    // Shows the plus sign, or the rune's icon and level.
    void UpdateSlot();

    // The socket's index.
    int SlotIndex() const { return _slotIndex; }
    // The rune's icon.
    Engine::Image& Icon() const { return *_icon; }
    // The plus sign of a free socket.
    Engine::Text& Plus() const { return *_plus; }
    // The rune's level text.
    Engine::Text& LevelText() const { return *_level; }

private:
    int _slotIndex;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    RuneWorkshop* _workshop = nullptr;
    PlaceRuneAnimation* _animation = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _plus = nullptr;
    Engine::Text* _level = nullptr;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
