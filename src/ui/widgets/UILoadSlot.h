#pragma once

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// A square slot button that something is loaded into (the recycler's resources, the geodes): a plus
// sign while empty, the loaded item's icon and count while loaded.
class UILoadSlot : public Engine::Button {
public:
    // Builds the empty slot of a side length.
    UILoadSlot(std::string name, float side);

    // Shows the plus sign.
    void ShowEmpty();
    // Shows the icon and the count.
    void ShowLoaded(Engine::SpritePtr icon, int count);

    // The plus sign.
    Engine::Node& Plus() const { return *_plus; }
    // The loaded item's icon.
    Engine::Image& Icon() const { return *_icon; }
    // The count text.
    Engine::Text& CountText() const { return *_countText; }

private:
    Engine::Node* _plus = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Text* _countText = nullptr;
};

} // namespace Brannok::UI
