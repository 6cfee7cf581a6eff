#pragma once

#include <memory>
#include <optional>

#include "core/ItemState.h"
#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class RuneWorkshop;
struct PickaxeRuneState;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;
class UIRuneLevelRoller;
class UpgradeRuneAnimation;

// The panel of a placed rune: its picture and level, and a slot for a second item. A rune of the same
// kind connected to it may raise its level (or lower it, destroying it at level 1); a hammer may destroy
// it and free the socket. Each item is used up whatever comes of it.
class UIRuneUpgradePanel : public UIPanelBase {
public:
    // Name of the panel's node.
    static constexpr const char* NAME = "RuneUpgradePanel";

    // Builds the hidden panel.
    UIRuneUpgradePanel();
    ~UIRuneUpgradePanel() override;

    // Wires the buttons and binds the connection animation to the panel's parts.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens for the rune in socket slotIndex; nothing when the socket holds no known rune.
    void Open(int slotIndex);
    // Opens as last set up.
    void Open() override { UIPanelBase::Open(); }
    // The additional slot: opens the selection of hammers and runes of the placed rune's id.
    void OnAdditionalSlotClick();
    // Remembers the chosen stack and shows it; the connect button follows what it may do.
    void OnItemChosen(const ItemState& stack);
    // The connect button: uses one unit of the chosen stack on the rune and plays the connection.
    void Connect();
    // After the connection: back to an empty slot, or closed when the rune is gone.
    void OnAnimationCompleted();

    // The placed rune's level roller.
    UIRuneLevelRoller& RuneLevelRoller() const { return *_roller; }
    // The connect button.
    UIDisabledButtonAlpha& ConnectButton() const { return *_connectBtn; }
    // The additional slot.
    Engine::Button& AdditionalSlot() const { return *_additionalSlot; }
    // The chosen stack's percentage text.
    Engine::Text& PercentageText() const { return *_percentText; }
    // The socket being worked on.
    int SlotIndex() const { return _slotIndex; }

private:
    // Builds the window's parts.
    void Build();
    // Shows the placed rune's picture and name.
    void ShowCurrentRune();
    // The additional slot without an item: the rune slot look, "0%", the plus sign.
    void ClearAdditionalSlot();

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::unique_ptr<RuneWorkshop> _workshop;
    int _slotIndex = -1;
    std::optional<ItemState> _currentSelectedItem;
    Engine::Text* _title = nullptr;
    Engine::Text* _runeName = nullptr;
    Engine::Text* _hint = nullptr;
    Engine::Image* _currentRuneIcon = nullptr;
    UIRuneLevelRoller* _roller = nullptr;
    Engine::Button* _additionalSlot = nullptr;
    Engine::Image* _additionalIcon = nullptr;
    Engine::Text* _plus = nullptr;
    Engine::Text* _percentText = nullptr;
    UIDisabledButtonAlpha* _connectBtn = nullptr;
    Engine::Text* _connectText = nullptr;
    Engine::Button* _closeButton = nullptr;
    UpgradeRuneAnimation* _animation = nullptr;
    Engine::SubscriptionBag _wires;
};

} // namespace Brannok::UI
