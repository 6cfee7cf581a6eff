/*
 * Decides which one-time tutorial starts and carries its completion to the game state and the
 * listeners. A trigger such as TryShowCaveScreenTutorials picks an id, StartTutorial looks it up
 * in the Tutorials map and launches it, and the tutorial's callback comes back to
 * OnTutorialCompleted, which clears the playing state and raises the event. The subscriber made in
 * Bind then records the id and calls ContinueChain, which may start the next tutorial. Bind has to
 * come first, because without the managers the triggers return at once.
 */
#include "ui/tutorials/TutorialController.h"

#include <algorithm>
#include <stdexcept>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "ui/UIManager.h"
#include "ui/navigation/UINavigationButton.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok {

TutorialController::TutorialController() : Engine::Node("TutorialController") {}

TutorialController& TutorialController::Ensure() {
    if (TutorialController* existing = Instance()) {
        return *existing;
    }
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        throw std::logic_error("TutorialController needs a running runtime to live in");
    }
    auto& controller = runtime->Root().Add<TutorialController>();
    controller.Awake();
    return controller;
}

void TutorialController::Bind(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    // Recording comes before ContinueChain, because NavigationTutorialDue reads the completed ids:
    // once the key tutorial is recorded, the navigation tutorial counts as due.
    _recordCompleted = onTutorialCompleted.Subscribe([this](const std::string& id) {
        if (_gameManager != nullptr && _gameManager->HasGameState()) {
            _gameManager->OnTutorialCompleted(id);
        }
        ContinueChain(id);
    });
    // A save put in place while the game runs brings its own played tutorials: what they reveal and
    // unlock follows it at once.
    _stateReplaced = gameManager.onGameStateReplaced.Subscribe([this] { ApplyPlayedTutorials(); });
    UpdateTutorialList();
}

void TutorialController::ApplyPlayedTutorials() {
    if (_uiManager == nullptr || _gameManager == nullptr || !_gameManager->HasGameState()) {
        return;
    }
    UI::UITutorialTab::PlaceAll(*_uiManager, *_gameManager);
    for (int i = 0; i < UI::NAVIGATION_BUTTON_COUNT; ++i) {
        _uiManager->NavigationPanel().Button(static_cast<UI::NavigationButtonType>(i)).UpdateButton();
    }
}

bool TutorialController::StartTutorial(const std::string& tutorialId) {
    if (TutorialPlaying) {
        return false;
    }
    // The map is filled on demand only while it is empty; a tutorial added after that needs its
    // own UpdateTutorialList call before it can be found.
    if (Tutorials.empty()) {
        UpdateTutorialList();
    }
    const auto found = Tutorials.find(tutorialId);
    if (found == Tutorials.end()) {
        return false;
    }
    if (!found->second->CanStart()) {
        // The insert succeeds only the first time for an id, so a tutorial that is skipped at each
        // trigger is logged once.
        if (_reportedSkips.insert(tutorialId).second) {
            Engine::Log::Info("TutorialSkipped: " + tutorialId + " (what it shows is not on screen)");
        }
        // A skipped tutorial still hands on its turn, so the next one in the chain may be playing
        // when this call returns false.
        ContinueChain(tutorialId);
        return false;
    }
    if (_uiManager != nullptr) {
        _uiManager->OpenEye();
    }
    Engine::Log::Info("TutorialStart: " + tutorialId);
    // The playing state is set before the tutorial starts, so a completion reported from within
    // the start clears it and is not overwritten afterwards.
    TutorialPlaying = true;
    _currentTutorial = found->second;
    _currentTutorial->StartTutorial([this](const std::string& id) { OnTutorialCompleted(id); });
    return true;
}

bool TutorialController::TutorialCompleted(const std::string& tutorialId) const {
    if (_gameManager == nullptr || !_gameManager->HasGameState()) {
        return false;
    }
    const auto& completed = _gameManager->GameState().PlayerState.CompletedTutorialsIds;
    return std::find(completed.begin(), completed.end(), tutorialId) != completed.end();
}

bool TutorialController::CanStart(const std::string& tutorialId) const {
    const auto found = Tutorials.find(tutorialId);
    return found != Tutorials.end() && found->second->CanStart();
}

void TutorialController::UpdateTutorialList() {
    Engine::Log::Info("Update Tutorial List");
    Tutorials.clear();
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
        CollectTutorials(runtime->Root());
    }
}

// Walks the tree depth first, parents before their children. A destroyed tutorial is left out, but
// its children are still visited.
void TutorialController::CollectTutorials(Engine::Node& node) {
    for (const auto& child : node.Children()) {
        if (auto* tutorial = dynamic_cast<TutorialBase*>(child.get());
            tutorial != nullptr && !tutorial->IsDestroyed()) {
            // The first tutorial found with an id keeps its place, since emplace ignores later
            // duplicates.
            Tutorials.emplace(tutorial->TutorialId(), tutorial);
        }
        CollectTutorials(*child);
    }
}

void TutorialController::OnTutorialCompleted(const std::string& tutorialId) {
    Engine::Log::Info("TutorialCompleted: " + tutorialId);
    // The state is cleared before the event is raised, because the subscriber's ContinueChain
    // refuses to start anything while TutorialPlaying is true.
    _currentTutorial = nullptr;
    TutorialPlaying = false;
    onTutorialCompleted.Raise(tutorialId);
}

bool TutorialController::CanTriggerOnCaveScreen() const {
    return _uiManager != nullptr && !TutorialPlaying && !_uiManager->HaveOverlayPanel() &&
           _uiManager->NavigationPanel().CurrentSelectedNavigationButton == UI::NavigationButtonType::Cave;
}

bool TutorialController::InventoryHolds(ItemType itemType) const {
    if (_gameManager == nullptr || !_gameManager->HasGameState()) {
        return false;
    }
    const GameContent& content = _gameManager->Content();
    const auto& items = _gameManager->GameState().PlayerState.Items;
    return std::any_of(items.begin(), items.end(), [&](const ItemState& stack) {
        // A stack whose id the content does not know, or whose count is down to zero, does not
        // count as held.
        const ItemData* data = content.FindItem(stack.Id);
        return data != nullptr && data->ItemType == itemType && stack.Count > 0;
    });
}

bool TutorialController::StartIfNew(const std::string& tutorialId) {
    return !TutorialCompleted(tutorialId) && StartTutorial(tutorialId);
}

bool TutorialController::HasFoundKey() const {
    if (_gameManager == nullptr || !_gameManager->HasGameState()) {
        return false;
    }
    constexpr RarityType rarities[] = {RarityType::Common, RarityType::Rare, RarityType::Epic,
                                       RarityType::Mythical, RarityType::Legendary};
    return std::any_of(std::begin(rarities), std::end(rarities),
                       [this](RarityType rarity) { return _gameManager->GetPlayerKeyCount(rarity) > 0; });
}

bool TutorialController::NavigationTutorialDue() const {
    if (TutorialCompleted("navigation_panel_tutorial")) {
        return false;
    }
    // While the key tutorial can still be shown, the navigation tutorial waits for it. A player
    // who holds a key when the key tutorial's target is not on screen gets the navigation tutorial
    // directly.
    return TutorialCompleted("key_panel_tutorial") || (!CanStart("key_panel_tutorial") && HasFoundKey());
}

void TutorialController::ContinueChain(const std::string& tutorialId) {
    if (!CanTriggerOnCaveScreen()) {
        return;
    }
    // The new player's chain: the first key, then the navigation bar, then the inventory.
    if (tutorialId == "key_panel_tutorial" && NavigationTutorialDue()) {
        StartTutorial("navigation_panel_tutorial");
    } else if (tutorialId == "navigation_panel_tutorial" && !TutorialCompleted("inventory_tutorial")) {
        StartTutorial("inventory_tutorial");
    }
}

void TutorialController::TryShowCaveScreenTutorials(int nextLevelExperience) {
    if (_gameManager == nullptr || !CanTriggerOnCaveScreen()) {
        return;
    }
    if (Tutorials.empty()) {
        UpdateTutorialList();
    }
    const PlayerState& player = _gameManager->GameState().PlayerState;
    // StartIfNew returns false both for a completed tutorial and for one that cannot start, so a
    // blocked tutorial lets the later ones try. With 120 experience and a next level at 100, the
    // level-up tutorial goes first.
    if (player.Experience >= nextLevelExperience && StartIfNew("cave_upgrade_tutorial")) {
        return;
    }
    if (NavigationTutorialDue() && StartIfNew("navigation_panel_tutorial")) {
        return;
    }
    // Catches up on a chain that stopped early, for example because an overlay panel was open when
    // the navigation tutorial completed.
    if (TutorialCompleted("navigation_panel_tutorial") && StartIfNew("inventory_tutorial")) {
        return;
    }
    if (player.Stats.RebirthCount >= 1 && StartIfNew("depth_bar_tutorial")) {
        return;
    }
    // The eye comes once the screen's buttons have come together, the tasks button the last of them.
    if (TutorialCompleted("tasks_tutorial")) {
        StartIfNew("eye_button_tutorial");
    }
}

void TutorialController::CheckChestsPanelHiddenTutorials() {
    if (_gameManager == nullptr || !CanTriggerOnCaveScreen()) {
        return;
    }
    // When the navigation tutorial starts here, the dynamite one waits until the panel is hidden
    // another time.
    if (NavigationTutorialDue() && StartIfNew("navigation_panel_tutorial")) {
        return;
    }
    if (InventoryHolds(ItemType::Dynamite)) {
        StartIfNew("quick_slots_tab_tutorial");
    }
}

} // namespace Brannok
