#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/engine/Task.h"
#include "ui/panels/UIAnimationPanel.h"

namespace Engine {
class Image;
}

namespace Brannok::UI {

// The combination played over the combine panel: the new rune appears in both slots, the two slide
// together and merge, and the one left flies into the inventory button, shrinking away.
class CombineRuneAnimation : public UIAnimationPanel {
public:
    // Name of the animation's node.
    static constexpr const char* NAME = "CombineRuneAnimation";
    // Seconds the merged rune takes to reach the inventory button (the slide takes 0.6 of it).
    static constexpr float _animationTime = 0.8f;

    // Builds the hidden animation.
    CombineRuneAnimation();

    // The combine slots the runes start from (the first two are used; they must outlive the animation).
    void SetRuneSlots(std::vector<Engine::Node*> runeSlots);
    // Plays the combination of a rune with the icon, then runs onCompleted.
    void Show(Engine::SpritePtr icon, std::function<void()> onCompleted);

    // The two rune pictures.
    Engine::Image& Icon(int index) const { return *_icons[index]; }

private:
    // The steps.
    Engine::Task Sequence();

    std::vector<Engine::Node*> _runeSlots;
    Engine::Image* _icons[2] = {};
};

} // namespace Brannok::UI
