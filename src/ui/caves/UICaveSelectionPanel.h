#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

class CaveActions;
class UICaveTab;

// The list of opened caves: pick the cave to mine, open a cave's upgrade panel, or spend experience on
// the next player level, which opens the next cave and switches to it.
class UICaveSelectionPanel : public UIPanelBase {
public:
    // Colour of the unlock price the player can pay.
    static constexpr Engine::Color DEFAULT_COLOR{0.95f, 0.96f, 0.98f, 1};
    // Colour of the unlock price while experience is short.
    static constexpr Engine::Color WARNING_COLOR{0.95f, 0.35f, 0.32f, 1};

    // Builds the hidden panel; the actions must outlive it.
    explicit UICaveSelectionPanel(CaveActions& actions);
    ~UICaveSelectionPanel() override;

    // Wires the buttons and builds the tabs of the opened caves.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Shows the panel with the tabs and the unlock tab up to date.
    void Open() override;
    // Spends the experience on the next player level, then selects the new cave.
    void UnlockCave();
    // Selects a tab's cave and closes the panel (nothing when it is already the selected tab).
    void OnSelect(UICaveTab& tab);
    // Opens the upgrade panel of a tab's cave.
    void OnOpenUpgrade(UICaveTab& tab);
    // Shows a tab per opened cave, the current one selected.
    void UpdateCaveTabs();
    // Shows the unlock tab while a cave is still closed: price, colour and button state.
    void UpdateUnlockTab();

    // The cave tabs made so far, in cave order.
    const std::vector<UICaveTab*>& CaveTabs() const { return _caveTabs; }
    // The selected tab, null when none.
    UICaveTab* SelectedTab() const { return _selectedTab; }
    // The unlock tab.
    Engine::Node& UnlockTab() const { return *_unlockTab; }
    // The unlock button.
    Engine::Button& UnlockButton() const { return *_unlockButton; }
    // The "experience/requirement" text of the unlock tab.
    Engine::Text& NewCavePriceText() const { return *_newCavePriceText; }

private:
    UICaveTab& AddTab(std::size_t caveIndex);
    void LayoutList();

    CaveActions& _actions;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Node* _list = nullptr;
    Engine::Node* _unlockTab = nullptr;
    Engine::Button* _unlockButton = nullptr;
    Engine::Text* _newCavePriceText = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _nextCaveText = nullptr;
    Engine::Button* _closeButton = nullptr;
    std::vector<UICaveTab*> _caveTabs;
    UICaveTab* _selectedTab = nullptr;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok::UI
