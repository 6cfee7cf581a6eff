#pragma once

#include <string>

#include "platform/engine/Task.h"
#include "ui/widgets/UIElement.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The sweep shown when the player reaches a new level: a bright band slides across the screen, rests,
// and slides back, then the object hides itself.
class UINextLevelAnimation : public UIElement {
public:
    // Seconds of both slides together.
    float _animationTime = 0.8f;
    // Seconds the band rests between the slides.
    float _waitTime = 0.6f;

    // Builds the hidden animation over its parent.
    UINextLevelAnimation();

    // Plays the sweep every time the object is shown.
    void OnShown() override;
    // Shows the object (which plays the sweep).
    void Play() { SetActive(true); }

    // The sliding band.
    Engine::Image& Fade() const { return *_fadeRectTr; }
    // Sets the band's message.
    void SetText(const std::string& text);

private:
    Engine::Task Sweep();

    Engine::Image* _fadeRectTr = nullptr;
    Engine::Text* _text = nullptr;
    Engine::Vec2 _fadeStartPos;
    Engine::Vec2 _fadeEndPos;
};

} // namespace Brannok::UI
