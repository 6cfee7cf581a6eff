/*
 * Creates the buttons, texts, windows, backdrops and boxes that screens and panels are assembled
 * from. Each builder adds a node to its parent, which holds it, and returns a reference for
 * further setup. Both button builders pass through StyleButton, which draws a background of the
 * button's size and creates the child named "Text" that SetLabel later looks up by that name.
 * Sprites come from UIArt, with unit sizes first turned into whole pixels.
 */
#include "ui/art/UIBuilder.h"

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

void Place(Engine::Node& node, Engine::Vec2 position, Engine::Vec2 size) {
    node.AnchoredPosition = position;
    node.Size = size;
}

int Pixels(float units) {
    return static_cast<int>(units + 0.5f);
}

} // namespace

Engine::Button& UIBuilder::AddButton(Engine::Node& parent, const std::string& name, const std::string& label,
                                     Engine::Vec2 position, Engine::Vec2 size, Engine::Color color) {
    auto& button = parent.Add<Engine::Button>(name);
    StyleButton(button, label, position, size, color);
    return button;
}

UIDisabledButtonAlpha& UIBuilder::AddDimmableButton(Engine::Node& parent, const std::string& name,
                                                    const std::string& label, Engine::Vec2 position,
                                                    Engine::Vec2 size, Engine::Color color) {
    auto& button = parent.Add<UIDisabledButtonAlpha>(name);
    StyleButton(button, label, position, size, color);
    // Called after StyleButton, so the background and the "Text" child are already in place when
    // Init runs.
    button.Init();
    return button;
}

void UIBuilder::StyleButton(Engine::Button& button, const std::string& label, Engine::Vec2 position,
                            Engine::Vec2 size, Engine::Color color) {
    Place(button, position, size);
    button.SetSprite(UIArt::ButtonBackground(Pixels(size.x), Pixels(size.y), color));
    // The font follows the button's height up to a limit of 34: a height of 60 gives 25.2, while
    // 100 would give 42 and is held at 34. The label box is 16 narrower and 8 lower than the
    // button, which keeps the text off the rim.
    auto& text = AddText(button, "Text", label, {0, 2}, {size.x - 16, size.y - 8},
                         std::min(size.y * 0.42f, 34.0f), UIArt::TEXT_LIGHT, true);
    text.SetWrap(false);
}

void UIBuilder::SetLabel(Engine::Button& button, const std::string& label) {
    // A button without a child named "Text", or with one that is not a Text, gives null here and
    // is left unchanged.
    if (auto* text = dynamic_cast<Engine::Text*>(button.Find("Text"))) {
        text->SetText(label);
    }
}

Engine::Text& UIBuilder::AddText(Engine::Node& parent, const std::string& name, const std::string& text,
                                 Engine::Vec2 position, Engine::Vec2 size, float fontSize,
                                 Engine::Color color, bool bold) {
    auto& label = parent.Add<Engine::Text>(name);
    Place(label, position, size);
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetBold(bold);
    return label;
}

Engine::Image& UIBuilder::AddWindow(Engine::Node& parent, const std::string& name, Engine::Vec2 position,
                                    Engine::Vec2 size) {
    auto& window = parent.Add<Engine::Image>(name);
    Place(window, position, size);
    window.SetSprite(UIArt::PanelBackground(Pixels(size.x), Pixels(size.y)));
    window.SetRaycastTarget(true);
    return window;
}

Engine::Image& UIBuilder::AddBackdrop(Engine::Node& parent, const std::string& name, Engine::Color color) {
    auto& backdrop = parent.Add<Engine::Image>(name);
    backdrop.StretchToParent();
    backdrop.SetColor(color);
    backdrop.SetRaycastTarget(true);
    return backdrop;
}

Engine::Image& UIBuilder::AddBox(Engine::Node& parent, const std::string& name, Engine::Vec2 position,
                                 Engine::Vec2 size, Engine::Color color) {
    auto& box = parent.Add<Engine::Image>(name);
    Place(box, position, size);
    // The same colour at both ends makes the gradient a flat fill, and the default border width of
    // 0 leaves out the rim.
    box.SetSprite(UIArt::RoundedRect(Pixels(size.x), Pixels(size.y), 14, color, color));
    return box;
}

} // namespace Brannok::UI
