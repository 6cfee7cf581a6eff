#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Image;
}

namespace Brannok::UI {

// A slowly drifting diamond pattern behind a screen: while shown the texture moves linearly from its
// start to its end position over the animation time, restarting from the start for ever.
class UIDiamondTextureBackground : public Engine::Node {
public:
    // Builds the clipped background with its texture; positions are anchored positions of the texture.
    UIDiamondTextureBackground(std::string name, Engine::Vec2 startPosition = {0, 0},
                               Engine::Vec2 endPosition = {-256, 256}, float animationTime = 8.0f);

    // Restarts the drift from the start position.
    void OnShown() override;
    // Stops the drift.
    void OnHidden() override;

    // The moving texture (a grid of pattern tiles).
    Engine::Node& Texture() const { return *_textureTr; }

private:
    Engine::Node* _textureTr = nullptr;
    float _animationTime;
    Engine::Vec2 _startPosition;
    Engine::Vec2 _endPosition;
    Tween::TweenHandle _animation;
};

} // namespace Brannok::UI
