#pragma once

#include <functional>

#include "content/ItemData.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Task.h"
#include "ui/panels/UIAnimationPanel.h"

namespace Device {
class DeviceServices;
}
namespace Engine {
class Image;
}

namespace Brannok::UI {

class UIRuneLevelRoller;

// The connection played over the rune upgrade panel: the chosen rune or hammer shakes, flies onto the
// placed rune and merges with it; then the rune pulses and its level rolls up, or it cracks (and, when
// destroyed, vanishes) while the level rolls down or to zero. It presents an outcome already decided and
// saved; the panel's level roller stays visible through it.
class UpgradeRuneAnimation : public UIAnimationPanel {
public:
    // Name of the animation's node.
    static constexpr const char* NAME = "UpgradeRuneAnimation";
    // Seconds of one shake.
    static constexpr float _runeShakeTime = 0.35f;
    // Seconds the chosen item flies onto the rune.
    static constexpr float _animationTime = 0.6f;
    // Shake vibrato.
    static constexpr int _runeShakeVibrato = 16;

    // Builds the hidden animation; vibration goes to the device services when given (they must outlive it).
    explicit UpgradeRuneAnimation(Device::DeviceServices* device = nullptr);

    // The panel parts it plays over: its level roller and where its rune and its additional slot sit (all
    // must outlive the animation).
    void Bind(UIRuneLevelRoller& roller, Engine::Node& currentRune, Engine::Node& additionalRune);
    // Plays the connection of the chosen item (of kind itemType) to the rune at currentRuneLevel, broken or
    // not, then runs onComplete.
    void Show(Engine::SpritePtr runeIcon, Engine::SpritePtr additionalIcon, int currentRuneLevel,
              ItemType itemType, bool isBroken, std::function<void()> onComplete);

    // The placed rune's picture.
    Engine::Image& CurrentRune() const { return *_currentRune; }
    // The chosen item's picture.
    Engine::Image& AdditionalRune() const { return *_additionalRune; }

private:
    // The numbered steps.
    Engine::Task Sequence(int currentRuneLevel, ItemType itemType, bool isBroken);
    // Puts both pictures on their panel places at their sizes, the pieces hidden.
    void Reset();

    UIRuneLevelRoller* _roller = nullptr;
    Engine::Node* _currentRuneTr = nullptr;
    Engine::Node* _additionalRuneTr = nullptr;
    Engine::Image* _currentRune = nullptr;
    Engine::Image* _additionalRune = nullptr;
    Engine::Node* _slicedRune = nullptr;
    Engine::Image* _slicedParts[2] = {};
};

} // namespace Brannok::UI
