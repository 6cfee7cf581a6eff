#pragma once

#include <string>
#include <vector>

#include "content/RarityType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Text;
}

namespace Brannok {
class GameManager;
class UIManager;
struct ChestData;
struct DropData;
struct ItemData;
} // namespace Brannok

namespace Brannok::UI {

class OpenChestAnimation;
class UIDisabledButtonAlpha;

// One chest of the chests panel: its picture and name, the keys of its rarity the player holds and the
// open button, usable only while there is a key. Opening grants and saves first (ChestOpening), then the
// animation shows it (or, with quick opening on, the result lines appear at once).
class UIChestTab : public Engine::Node {
public:
    // Size of a tab.
    static constexpr Engine::Vec2 SIZE{600, 150};

    // Builds the tab of the rarity ("ChestTab_" + rarity name).
    explicit UIChestTab(RarityType chestRarityType);

    // Takes the chest's drop table and the animation; texts come from the localisation.
    void Init(GameManager& gameManager, UIManager& uiManager, const ChestData& chest,
              OpenChestAnimation& animation);
    // Follows onKeyChanged and refreshes.
    void OnShown() override;
    // Stops following onKeyChanged.
    void OnHidden() override;

    // The open button: with a key, plays the click, opens the chest and presents the result.
    void OpenChest();
    // Shows one flying line per drop of the last opening.
    void OnAnimationCompleted();
    // The key count text and the open button's state.
    void Refresh();
    // The result line of one drop: money as "+N MINERALS" in the money colour, else "+count name".
    std::string DropLine(const ItemData& item, int count, const std::string& customValue) const;

    // The chest's rarity.
    RarityType Rarity() const { return _chestRarityType; }
    // The open button.
    UIDisabledButtonAlpha& OpenButton() const { return *_openBtn; }
    // The key count text.
    Engine::Text& KeyCount() const { return *_keyCount; }
    // Items of the last opening, in draw order.
    const std::vector<const ItemData*>& DropItems() const { return _dropItems; }

private:
    RarityType _chestRarityType;
    const ChestData* _chest = nullptr;
    GameManager* _gameManager = nullptr;
    UIManager* _uiManager = nullptr;
    OpenChestAnimation* _animation = nullptr;
    Engine::Text* _name = nullptr;
    Engine::Text* _keyCount = nullptr;
    Engine::Text* _openText = nullptr;
    UIDisabledButtonAlpha* _openBtn = nullptr;
    std::vector<const ItemData*> _dropItems;
    std::vector<int> _dropCount;
    std::vector<std::string> _customValues;
    Engine::Subscription _click;
    Engine::Subscription _keyChanged;
};

} // namespace Brannok::UI
