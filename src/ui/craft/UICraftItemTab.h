#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class Crafting;
class UIManager;
struct CraftItemData;
} // namespace Brannok

namespace Brannok::UI {

class UIDisabledButtonAlpha;

// One recipe of the craft panel: its name, the experience per second it adds, the player's units of
// its resource over the units it needs (red while short) and the craft button, which is disabled
// while short and once the recipe is crafted.
class UICraftItemTab : public Engine::Node {
public:
    // Size of a row.
    static constexpr Engine::Vec2 TAB_SIZE{640, 130};

    // Builds the row of a recipe over the crafting rules (both must outlive it).
    UICraftItemTab(std::string name, Crafting& crafting, const CraftItemData& recipe);

    // Fills the texts and wires the craft button.
    void Init(UIManager& uiManager);
    // Shows the counts and the button's state.
    void Refresh();

    // The recipe shown.
    const CraftItemData& Recipe() const { return _recipe; }
    // The "have/need" text.
    Engine::Text& CountText() const { return *_countText; }
    // The craft button.
    UIDisabledButtonAlpha& CraftButton() const { return *_craftButton; }

private:
    Crafting& _crafting;
    const CraftItemData& _recipe;
    UIManager* _uiManager = nullptr;
    Engine::Text* _nameText = nullptr;
    Engine::Text* _rateText = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Text* _buttonText = nullptr;
    UIDisabledButtonAlpha* _craftButton = nullptr;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
