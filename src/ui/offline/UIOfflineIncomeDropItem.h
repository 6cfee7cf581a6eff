#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// One resource of the offline income panel: its icon and the count earned.
class UIOfflineIncomeDropItem : public Engine::Node {
public:
    // Width and height of one item.
    static constexpr float SIZE = 110;

    // Builds the empty item.
    UIOfflineIncomeDropItem();

    // Shows the icon and the count in plain decimal.
    void Set(Engine::SpritePtr icon, int count);

    // The count text.
    Engine::Text& CountText() const { return *_countText; }

private:
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
};

} // namespace Brannok::UI
