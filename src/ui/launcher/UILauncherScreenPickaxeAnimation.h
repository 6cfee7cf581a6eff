#pragma once

#include "platform/engine/Node.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Image;
class ParticleEmitter;
} // namespace Engine

namespace Brannok::UI {

// The launcher's little mining scene: a pickaxe that keeps striking a rock, with a burst of sparks at each
// strike (PlayParticle), while the game loads.
class UILauncherScreenPickaxeAnimation : public Engine::Node {
public:
    // Builds the rock, the pickaxe and the sparks.
    UILauncherScreenPickaxeAnimation();

    // Throws one burst of sparks from the rock.
    void PlayParticle();
    // Starts the swing loop.
    void OnShown() override;
    // Stops the swing loop: once the game is handed over nobody sees it.
    void OnHidden() override;

private:
    Engine::Image* _pickaxe = nullptr;
    Engine::ParticleEmitter* _sparks = nullptr;
    Tween::TweenHandle _swing;
};

} // namespace Brannok::UI
