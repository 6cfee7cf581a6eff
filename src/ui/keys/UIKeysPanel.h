#pragma once

#include <map>

#include "content/RarityType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

class UIKeyTab;

// The key counter strip of the cave screen: one UIKeyTab per rarity, stacked from Common at the top to
// Legendary at the bottom. While shown it follows onKeyChanged.
class UIKeysPanel : public Engine::Node {
public:
    // Name of the strip's node.
    static constexpr const char* NAME = "KeysPanel";
    // Vertical distance between two tabs.
    static constexpr float TAB_STEP = 70;

    // Builds the five tabs.
    UIKeysPanel();

    // Finds the tabs under the strip by their rarity and remembers the game manager.
    void Init(GameManager& gameManager);
    // Subscribes to onKeyChanged and shows the counts.
    void OnShown() override;
    // Unsubscribes.
    void OnHidden() override;
    // Sets every tab to the key count of its rarity.
    void UpdateTabs();

    // The tab of a rarity, null for a value outside the five.
    UIKeyTab* Tab(RarityType rarity) const;

private:
    GameManager* _gameManager = nullptr;
    std::map<RarityType, UIKeyTab*> _tabs;
    Engine::Subscription _keyChanged;
};

} // namespace Brannok::UI
