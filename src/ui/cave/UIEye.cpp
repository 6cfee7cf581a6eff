/*
 * Switches a group of registered nodes on and off together with the button's own picture. A click
 * goes through Switch to SetState, which records the state, swaps the sprite and then updates the
 * nodes. The list holds plain pointers, so registered nodes must still exist whenever the state is
 * set.
 */
#include "ui/cave/UIEye.h"

#include "ui/art/PixelCanvas.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

// Paints an eye open (with its pupil) or shut (a lid line).
void DrawEye(PixelCanvas& canvas, bool opened) {
    canvas.FillCircle(32, 32, 30, UIArt::BUTTON_GREY);
    if (opened) {
        canvas.FillPolygon({{8, 32}, {20, 20}, {44, 20}, {56, 32}, {44, 44}, {20, 44}}, UIArt::TEXT_LIGHT);
        canvas.FillCircle(32, 32, 9, {0.15f, 0.3f, 0.6f, 1});
        canvas.FillCircle(32, 32, 4, {0.02f, 0.02f, 0.05f, 1});
    } else {
        canvas.FillCapsule({10, 34}, {54, 34}, 5, UIArt::TEXT_LIGHT);
        for (float x : {18.0f, 32.0f, 46.0f}) {
            canvas.FillCapsule({x, 36}, {x, 46}, 3, UIArt::TEXT_LIGHT);
        }
    }
}

// The eye's picture, open or shut.
Engine::SpritePtr EyeSprite(bool opened) {
    // Both pictures are shared by all eyes and created on first request, slot 1 for open and slot
    // 0 for shut.
    static Engine::SpritePtr sprites[2];
    Engine::SpritePtr& sprite = sprites[opened ? 1 : 0];
    if (!sprite) {
        sprite = PixelCanvas::Deferred(64, 64, opened ? "eye_open" : "eye_closed",
                                       [opened](PixelCanvas& canvas) { DrawEye(canvas, opened); });
    }
    return sprite;
}

} // namespace

UIEye::UIEye() : Engine::Button("Eye") {
    Size = {72, 72};
    SetSprite(EyeSprite(true));
    _click = onClick.Subscribe([this] { Switch(); });
}

void UIEye::SetState(bool opened) {
    _isOpened = opened;
    SetSprite(EyeSprite(opened));
    // Reaches only nodes registered by now; one added while the eye is shut keeps its own active
    // state until the next SetState.
    for (Engine::Node* element : _hideElements) {
        element->SetActive(opened);
    }
}

} // namespace Brannok::UI
