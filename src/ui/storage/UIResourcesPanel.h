#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
} // namespace Engine

namespace Brannok {
class Crafting;
class Storage;
} // namespace Brannok

namespace Brannok::UI {

class UICaveCard;

// The resources page of the inventory: the storage and craft buttons, the storage's rate and what the
// crafted objects add, and one card per opened cave whose back lists the player's resources of it.
class UIResourcesPanel : public UIElement {
public:
    // Builds the page over the storage and crafting rules (both must outlive it).
    UIResourcesPanel(Storage& storage, Crafting& crafting);
    ~UIResourcesPanel() override;

    // Wires the buttons and follows storage upgrades.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Lists the cave cards, follows the rate and starts the page's tutorial.
    void OnShown() override;
    // Stops following the rate.
    void OnHidden() override;
    // Shows the storage's rate and the crafted objects' rate.
    void UpdateRate();

    // The storage button.
    Engine::Button& StorageButton() const { return *_storageButton; }
    // The craft button.
    Engine::Button& CraftButton() const { return *_craftButton; }
    // The rate text.
    Engine::Text& RateText() const { return *_rateText; }
    // The cave cards shown now, in cave-state order.
    std::vector<UICaveCard*> ShownCards() const;

private:
    void ListCards();

    Storage& _storage;
    Crafting& _crafting;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Button* _storageButton = nullptr;
    Engine::Button* _craftButton = nullptr;
    Engine::Text* _rateText = nullptr;
    Engine::Text* _craftedText = nullptr;
    Engine::ScrollView* _cards = nullptr;
    std::vector<UICaveCard*> _cardTabs;
    Engine::SubscriptionBag _wires;
    Engine::Subscription _rateChanged;
};

} // namespace Brannok::UI
