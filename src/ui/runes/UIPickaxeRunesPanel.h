#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Task.h"

namespace Engine {
class Text;
}

namespace Brannok {
class GameManager;
class RuneWorkshop;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class UIPickaxeRuneSlot;

// The pickaxe's three rune sockets on the upgrades screen, under their caption. When it is shown it also
// starts the rune panel's tutorial once the player has a rune (or has come deep enough to need one).
class UIPickaxeRunesPanel : public Engine::Node {
public:
    // Name of the panel's node.
    static constexpr const char* NAME = "RunesPanel";
    // Vertical distance between two sockets.
    static constexpr float SLOT_STEP = 124;
    // Cave level from which the tutorial starts even without a rune.
    static constexpr int TUTORIAL_CAVE_LEVEL = 6;

    // Builds the caption and the sockets.
    UIPickaxeRunesPanel();
    ~UIPickaxeRunesPanel() override;

    // Initialises every socket with its index and gives the placing animation the sockets' places.
    void Init(GameManager& gameManager, UIManager& uiManager);
    // Refreshes the sockets and schedules the tutorial check.
    void OnShown() override;
    // Refreshes every socket.
    void UpdateSlots();
    // Starts "rune_panel_tutorial" when the upgrades screen shows this panel, nothing else is open or
    // playing, and the inventory holds a rune or the player has reached cave level 6.
    void TryShowRunePanelTutorial();

    // The sockets in order.
    const std::vector<UIPickaxeRuneSlot*>& Slots() const { return _slots; }

private:
    Engine::Task TryShowRunePanelTutorialLater();

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::unique_ptr<RuneWorkshop> _workshop;
    Engine::Text* _caption = nullptr;
    std::vector<UIPickaxeRuneSlot*> _slots;
};

} // namespace Brannok::UI
