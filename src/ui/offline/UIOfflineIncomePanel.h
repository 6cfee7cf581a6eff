#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/OfflineIncomeState.h"
#include "economy/Recycling.h"
#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine
namespace Localization {
class Localization;
}

namespace Brannok::UI {

class UIOfflineIncomeDropItem;

// What the mine earned while the game was closed, shown once at start: experience (with the storage's
// part of it), minerals, the resources and the keys, the time away against its cap and the income rate,
// and what the recycler worked through meanwhile. Everything shown has already been paid (or waits in the
// recycler); the take button only closes the panel. Recycling alone, with no income, opens it too.
class UIOfflineIncomePanel : public UIPanelBase {
public:
    // Name of the panel node.
    static constexpr const char* NAME = "OfflineIncomePanel";

    // Builds the hidden panel.
    UIOfflineIncomePanel();
    ~UIOfflineIncomePanel() override;

    // Wires the take button and opens the panel for a record handed over before it was initialised.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Opens the panel for the record now, or once it is initialised.
    void Show(const OfflineIncomeState& state);
    // Opens the panel and fills every row from the record.
    void Open(const OfflineIncomeState& state);
    // Opens the panel as it was last filled.
    void Open() override { UIPanelBase::Open(); }
    // Adds what the recycler finished while the game was closed (handed over once the game has loaded):
    // shown with the income, or on its own when nothing else was earned.
    void ShowRecycling(const Recycling::CatchUp& recycling);

    // The info line: time away against the cap, and the income rate.
    static std::string InfoText(const Localization::Localization& localization,
                                const OfflineIncomeState& state, float incomeMultiplier);

    // The experience row's text.
    Engine::Text& ExperienceText() const { return *_experienceText; }
    // The minerals row's text.
    Engine::Text& MineralsText() const { return *_mineralsText; }
    // The info text.
    Engine::Text& Info() const { return *_infoText; }
    // The take button.
    Engine::Button& TakeButton() const { return *_takeButton; }
    // The storage row's text (the storage's part of the experience).
    Engine::Text& StorageText() const { return *_storageText; }
    // The recycling row's text.
    Engine::Text& RecyclingText() const { return *_recyclingText; }

private:
    void BuildRows(Engine::Node& window);
    void FillResources(const OfflineIncomeState& state);
    void FillKeys(const OfflineIncomeState& state);
    // The storage's and the recycler's rows.
    void FillAwayWork(const OfflineIncomeState& state);
    // Stacks the shown rows from the top of the window.
    void Layout();

    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    std::optional<OfflineIncomeState> _pending;
    OfflineIncomeState _shown;
    Recycling::CatchUp _recycling;
    Engine::Text* _title = nullptr;
    Engine::Text* _infoText = nullptr;
    Engine::Node* _experienceRow = nullptr;
    Engine::Text* _experienceText = nullptr;
    Engine::Node* _mineralsRow = nullptr;
    Engine::Text* _mineralsText = nullptr;
    Engine::Node* _storageRow = nullptr;
    Engine::Text* _storageText = nullptr;
    Engine::Node* _recyclingRow = nullptr;
    Engine::Text* _recyclingText = nullptr;
    Engine::Node* _resourcesArea = nullptr;
    Engine::Text* _resourcesTitle = nullptr;
    std::vector<UIOfflineIncomeDropItem*> _dropItems;
    Engine::Node* _keysArea = nullptr;
    Engine::Text* _keysTitle = nullptr;
    std::vector<Engine::Node*> _keyRows;
    std::vector<Engine::Text*> _keyTexts;
    Engine::Button* _takeButton = nullptr;
    Engine::Text* _takeText = nullptr;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
