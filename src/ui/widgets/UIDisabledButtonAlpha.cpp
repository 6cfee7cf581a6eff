/*
 * Remembers the normal colour of the images and texts in the button's subtree and rewrites only
 * their alpha when interactivity changes.
 */
#include "ui/widgets/UIDisabledButtonAlpha.h"

#include "platform/engine/Text.h"

namespace Brannok::UI {

UIDisabledButtonAlpha::UIDisabledButtonAlpha(std::string name, float disableAlpha)
    : Engine::Button(std::move(name)), _disableAlpha(disableAlpha) {
    // The dimming is the only disabled look; the engine's grey tint would darken it twice.
    SetDisabledTint({1, 1, 1, 1});
}

// The lists are rebuilt, so a second call adds no duplicates. Call it while the colours are
// normal, since the current ones become the ones restored, and again after adding or removing
// children, as raw pointers are kept.
void UIDisabledButtonAlpha::Init() {
    _images.clear();
    _texts.clear();
    Collect(*this);
    _initialized = true;
}

void UIDisabledButtonAlpha::Collect(Engine::Node& node) {
    if (auto* text = dynamic_cast<Engine::Text*>(&node)) {
        _texts.push_back({text, text->GetColor()});
    } else if (auto* image = dynamic_cast<Engine::Image*>(&node)) {
        _images.push_back({image, image->GetColor()});
    }
    for (const auto& child : node.Children()) {
        Collect(*child);
    }
}

void UIDisabledButtonAlpha::SetInteractable(bool interactable) {
    if (!_initialized) {
        Init();
    }
    Engine::Button::SetInteractable(interactable);
    for (const ImageColor& entry : _images) {
        Engine::Color color = entry.normal;
        // The dimmed alpha replaces the recorded one: 0.8 becomes 0.5 by default, then 0.8 again.
        color.a = interactable ? entry.normal.a : _disableAlpha;
        entry.image->SetColor(color);
    }
    for (const TextColor& entry : _texts) {
        Engine::Color color = entry.normal;
        color.a = interactable ? entry.normal.a : _disableAlpha;
        entry.text->SetColor(color);
    }
}

} // namespace Brannok::UI
