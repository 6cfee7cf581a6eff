#pragma once

#include <map>
#include <set>
#include <string>

#include "content/ItemData.h"
#include "core/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "ui/tutorials/TutorialBase.h"

namespace Brannok {

class GameManager;
class UIManager;

// Runs the one-time tutorials: only one plays at a time, a started tutorial's id is recorded when it
// completes (through GameManager::OnTutorialCompleted) and onTutorialCompleted tells the interface to
// reveal what the tutorial unlocked. It also holds the trigger rules that decide which tutorial a game
// event starts. One instance for the whole run (Singleton); the game scene binds it with Bind.
class TutorialController : public Engine::Node, public Singleton<TutorialController> {
public:
    // Creates the controller node ("TutorialController").
    TutorialController();

    // The controller of the current runtime; one is created under the runtime's root when none exists
    // (throws std::logic_error when no runtime exists).
    static TutorialController& Ensure();
    // Connects the controller to the scene's managers, subscribes GameManager::OnTutorialCompleted to
    // onTutorialCompleted and refreshes the tutorial list.
    void Bind(GameManager& gameManager, UIManager& uiManager);

    // Starts a tutorial by id unless one is playing, no tutorial object carries the id or what it points
    // at is not there (then it is skipped: not started, not recorded, and the tutorial that follows it in
    // the new-player chain gets its turn). True when it started.
    bool StartTutorial(const std::string& tutorialId);
    // True when the id is in PlayerState.CompletedTutorialsIds.
    bool TutorialCompleted(const std::string& tutorialId) const;
    // True when a tutorial object carries the id and what it points at is shown, so it can play now.
    bool CanStart(const std::string& tutorialId) const;
    // Collects every tutorial object of the runtime's tree (inactive ones too) by id.
    void UpdateTutorialList();
    // Forgets the running tutorial, clears TutorialPlaying and raises onTutorialCompleted.
    void OnTutorialCompleted(const std::string& tutorialId);
    // Puts every revealed element and navigation lock as the game state's played tutorials say (after a
    // save is put in place while the game runs).
    void ApplyPlayedTutorials();

    // The cave screen became visible: tries the cave-screen tutorials in order (the level-up, the
    // navigation bar or the inventory, the depth bar after a rebirth, the eye once the tasks are known).
    void TryShowCaveScreenTutorials(int nextLevelExperience);
    // The chests panel was hidden: the navigation panel tutorial, else the dynamite tutorial.
    void CheckChestsPanelHiddenTutorials();
    // True when the navigation bar's tutorial should play: it is not completed and the key tutorial
    // before it is completed, or cannot be shown while the player has found a key.
    bool NavigationTutorialDue() const;
    // True when no overlay panel is open, the cave screen is selected and nothing plays.
    bool CanTriggerOnCaveScreen() const;
    // True when the inventory holds an item of the kind.
    bool InventoryHolds(ItemType itemType) const;

    // True while a tutorial runs.
    bool TutorialPlaying = false;
    // The tutorials of the scene by id.
    std::map<std::string, TutorialBase*> Tutorials;
    // Raised with the id when a tutorial finishes.
    Engine::Event<std::string> onTutorialCompleted;

    // The running tutorial, null when none.
    TutorialBase* CurrentTutorial() const { return _currentTutorial; }
    // The bound game manager, null before Bind.
    GameManager* GetGameManager() const { return _gameManager; }
    // The bound UI manager, null before Bind.
    UIManager* GetUIManager() const { return _uiManager; }

private:
    // Adds the tutorial objects of a subtree.
    void CollectTutorials(Engine::Node& node);
    // Starts the tutorial when it is not completed yet; true if it started.
    bool StartIfNew(const std::string& tutorialId);
    // A tutorial of the new-player chain was completed or skipped: the next one in the chain starts
    // when it is due and the cave screen is free.
    void ContinueChain(const std::string& tutorialId);
    // True when the player holds a key of any rarity.
    bool HasFoundKey() const;

    TutorialBase* _currentTutorial = nullptr;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Subscription _recordCompleted;
    Engine::Subscription _stateReplaced;
    std::set<std::string> _reportedSkips;
};

} // namespace Brannok
