#pragma once

#include <string>

#include "content/RarityType.h"
#include "platform/engine/Node.h"

namespace Engine {
class Text;
}

namespace Brannok::UI {

// One counter of the key strip: the key of a rarity and how many the player holds.
class UIKeyTab : public Engine::Node {
public:
    // Size of a tab.
    static constexpr Engine::Vec2 SIZE{130, 62};
    // Counts from this value on read "999+".
    static constexpr int SHORT_COUNT_LIMIT = 1000;

    // Builds the tab of the rarity ("KeyTab_" + rarity name).
    explicit UIKeyTab(RarityType rarityType);

    // Shows the count.
    void Set(int count);
    // The text of a count: decimal, or "999+" from 1000 on.
    static std::string CountText(int count);

    // The rarity counted.
    RarityType Rarity() const { return _rarityType; }
    // The count text.
    Engine::Text& CountLabel() const { return *_countText; }

private:
    RarityType _rarityType;
    Engine::Text* _countText = nullptr;
};

} // namespace Brannok::UI
