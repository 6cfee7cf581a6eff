/*
 * Forwards pointer events to optional callbacks, skipping those not set, and adds the current
 * touch count to clicks.
 */
#include "ui/cave/UIBlockTapArea.h"

#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"

namespace Brannok::UI {

UIBlockTapArea::UIBlockTapArea() : Engine::Image("BlockImage") {
    // Zero alpha hides the image, while the raycast target flag lets it receive pointers.
    SetColor({1, 1, 1, 0});
    SetRaycastTarget(true);
}

void UIBlockTapArea::OnPointerDown(const Engine::PointerEvent& event) {
    if (onPress) {
        onPress(event);
    }
}

void UIBlockTapArea::OnPointerUp(const Engine::PointerEvent& event) {
    if (onRelease) {
        onRelease(event);
    }
}

void UIBlockTapArea::OnPointerClick(const Engine::PointerEvent& event) {
    Engine::Runtime* runtime = GetRuntime();
    // Without a runtime there is no input to ask, so the click counts as one touch.
    const int touches = runtime != nullptr ? runtime->GetInput().TouchCount() : 1;
    if (onClick) {
        onClick(event, touches);
    }
}

} // namespace Brannok::UI
