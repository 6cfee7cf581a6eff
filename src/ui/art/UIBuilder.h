#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace Engine {
class Button;
class Image;
class Node;
class Text;
} // namespace Engine

namespace Brannok::UI {

class UIDisabledButtonAlpha;

// Small builders that give every screen and panel the same look: labelled rounded buttons, texts in the
// game's font sizes and colours, and panel windows. Each adds the new node as the last child of parent,
// centred at `position` (anchored position in the parent) with the given size.
class UIBuilder {
public:
    // A rounded button of the colour with a bold centred label in a child Text named "Text".
    static Engine::Button& AddButton(Engine::Node& parent, const std::string& name, const std::string& label,
                                     Engine::Vec2 position, Engine::Vec2 size, Engine::Color color);
    // The same labelled button as AddButton, dimming itself and its label while it cannot be pressed.
    static UIDisabledButtonAlpha& AddDimmableButton(Engine::Node& parent, const std::string& name,
                                                    const std::string& label, Engine::Vec2 position,
                                                    Engine::Vec2 size, Engine::Color color);
    // Sets the label of a button made by AddButton.
    static void SetLabel(Engine::Button& button, const std::string& label);
    // A text of the font size and colour (wrapping inside its size).
    static Engine::Text& AddText(Engine::Node& parent, const std::string& name, const std::string& text,
                                 Engine::Vec2 position, Engine::Vec2 size, float fontSize,
                                 Engine::Color color = {0.95f, 0.96f, 0.98f, 1}, bool bold = false);
    // A panel window background (rounded, framed) that children can be added to.
    static Engine::Image& AddWindow(Engine::Node& parent, const std::string& name, Engine::Vec2 position,
                                    Engine::Vec2 size);
    // A full-parent image of the colour that catches pointers (a panel's dimmed backdrop).
    static Engine::Image& AddBackdrop(Engine::Node& parent, const std::string& name, Engine::Color color);
    // An image showing a sprite-less rounded box of the colours (list entries, slots).
    static Engine::Image& AddBox(Engine::Node& parent, const std::string& name, Engine::Vec2 position,
                                 Engine::Vec2 size, Engine::Color color);

private:
    // Gives a button its place, its rounded background and its bold label.
    static void StyleButton(Engine::Button& button, const std::string& label, Engine::Vec2 position,
                            Engine::Vec2 size, Engine::Color color);
};

} // namespace Brannok::UI
