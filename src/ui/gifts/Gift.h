#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/tween/Sequence.h"
#include "progression/GiftOpening.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// The gift reveal: the opened gift pops up in the middle of the screen and bursts, then what it held
// flies to its counter and is named for a moment ("+3 Dynamite"). The content was paid when the gift
// was opened; the reveal only shows it.
class Gift : public Engine::Node {
public:
    // Seconds the result's name stays.
    static constexpr float RESULT_TIME = 1.6f;

    // Builds the hidden reveal (it fills its layer).
    Gift();

    // Remembers the UI manager, which must outlive the reveal.
    void Initialize(UIManager& uiManager);
    // Plays the reveal of a gift with its picture and what it gave.
    void PlayAnimation(Engine::SpritePtr giftSprite, const GiftOpening::Result& result);

    // True once Initialize ran.
    bool IsInitialized() const { return _uiManager != nullptr; }
    // The gift's picture.
    Engine::Image& Image() const { return *_image; }
    // The result's name.
    Engine::Text& ResultText() const { return *_resultText; }

private:
    // The burst is over: the content flies and is named.
    void OnRevealed(const GiftOpening::Result& result);

    UIManager* _uiManager = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Image* _result = nullptr;
    Engine::Text* _resultText = nullptr;
    Tween::SequenceHandle _sequence;
};

} // namespace Brannok::UI
