#pragma once

#include <memory>
#include <vector>

#include "core/ItemState.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok {
class RuneWorkshop;
}

namespace Brannok::UI {

class CombineRuneAnimation;
class UICombineRuneSlot;
class UIDisabledButtonAlpha;

// The combine panel, opened from the upgrades screen: two slots for runes of one kind and the price in
// money. Combining melts them into one rune whose chance is the sum of theirs (at most 100%).
class UICombineRunePanel : public UIPanelBase {
public:
    // Name of the panel's node.
    static constexpr const char* NAME = "CombineRunePanel";
    // Number of slots.
    static constexpr int SLOT_COUNT = 2;
    // Colour of an affordable price.
    static constexpr Engine::Color _defaultTextColor{0.95f, 0.96f, 0.98f, 1};
    // Colour of a price the player cannot pay.
    static constexpr Engine::Color _warningTextColor{0.95f, 0.35f, 0.32f, 1};

    // Builds the hidden panel.
    UICombineRunePanel();
    ~UICombineRunePanel() override;

    // Takes the price from the content, wires the buttons and the slots.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens with empty slots.
    void Open() override;
    // Follows the money and refreshes.
    void OnShown() override;
    // Stops following the money.
    void OnHidden() override;
    // Opens the selection of runes for a slot.
    void OnSlotClick(UICombineRuneSlot& slot);
    // The money text and the combine button's state.
    void Refresh();
    // The combine button: melts the slots' runes into one and plays the combination.
    void Combine();
    // Empties every slot.
    void ClearSlots();

    // The slots in order.
    const std::vector<UICombineRuneSlot*>& Slots() const { return _slots; }
    // The combine button.
    UIDisabledButtonAlpha& CombineButton() const { return *_combineBtn; }
    // The money text ("money/price").
    Engine::Text& MoneyText() const { return *_moneyText; }
    // The money a combination costs.
    int PriceToCombine() const { return _priceToCombine; }

private:
    // Builds the window's parts.
    void Build();
    // The chosen stacks, one per slot; empty unless every slot holds one.
    std::vector<ItemState> ChosenStacks() const;

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::unique_ptr<RuneWorkshop> _workshop;
    int _priceToCombine = 0;
    std::vector<UICombineRuneSlot*> _slots;
    Engine::Text* _title = nullptr;
    Engine::Text* _hint = nullptr;
    Engine::Text* _result = nullptr;
    Engine::Text* _moneyText = nullptr;
    UIDisabledButtonAlpha* _combineBtn = nullptr;
    Engine::Text* _combineText = nullptr;
    Engine::Button* _closeButton = nullptr;
    CombineRuneAnimation* _animation = nullptr;
    Engine::SubscriptionBag _wires;
    Engine::Subscription _moneyChanged;
};

} // namespace Brannok::UI
