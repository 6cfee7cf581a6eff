#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// A framed item picture with a count in its corner (chest rewards, needs, drops).
class UIItemSlot : public Engine::Node {
public:
    // Builds an empty slot of the size.
    explicit UIItemSlot(std::string name, Engine::Vec2 size = {110, 110});

    // Shows the icon; the count (short number format) only when it is above 0.
    void Set(Engine::SpritePtr icon, int count);

    // The icon image.
    Engine::Image& Icon() const { return *_icon; }
    // The count text.
    Engine::Text& Count() const { return *_count; }

private:
    Engine::Image* _icon = nullptr;
    Engine::Text* _count = nullptr;
};

} // namespace Brannok::UI
