#pragma once

#include <functional>
#include <optional>

#include "core/ItemState.h"
#include "platform/engine/Button.h"
#include "platform/engine/Event.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// One slot of the combine panel: a plus sign while empty, else the chosen rune's icon and chance. The
// rune stays in the inventory until the combination is made.
class UICombineRuneSlot : public Engine::Button {
public:
    // Size of a slot.
    static constexpr float SIZE = 150;

    // Builds the empty slot of an index ("CombineSlot_" + index).
    explicit UICombineRuneSlot(int index);

    // Keeps the game manager (for icons) and what a press does (it must outlive the slot).
    void Init(GameManager& gameManager, std::function<void(UICombineRuneSlot&)> onClick);
    // Shows a chosen stack, or nothing.
    void Set(std::optional<ItemState> stack);

    // The chosen stack's identity, if any.
    const std::optional<ItemState>& Stack() const { return _stack; }
    // The rune's icon.
    Engine::Image& Icon() const { return *_icon; }
    // The rune's chance.
    Engine::Text& PercentageText() const { return *_percentText; }

private:
    GameManager* _gameManager = nullptr;
    std::optional<ItemState> _stack;
    Engine::Image* _icon = nullptr;
    Engine::Text* _plus = nullptr;
    Engine::Text* _percentText = nullptr;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
