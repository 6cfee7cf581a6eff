#pragma once

#include <functional>
#include <vector>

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

// The full-screen placing of a rune: the screen darkens, a light grows, the rune appears, shakes and
// flashes white a few times; then it either snaps into its socket on the pickaxe or splits in two and
// fades away. It presents an outcome already decided and saved.
class PlaceRuneAnimation : public UIAnimationPanel {
public:
    // Name of the animation's node.
    static constexpr const char* NAME = "PlaceRuneAnimation";
    // Seconds the background fades in.
    static constexpr float _showScreenTime = 0.4f;
    // Seconds the rune's light grows.
    static constexpr float _showRuneLightTime = 0.5f;
    // Seconds the rune grows in.
    static constexpr float _showRuneTime = 0.35f;
    // Shakes before the verdict.
    static constexpr int _runeShakeCount = 2;
    // Seconds of one shake.
    static constexpr float _runeShakeTime = 0.35f;
    // Seconds of the last, strongest shake.
    static constexpr float _runeFinalShakeTime = 0.5f;
    // Seconds the white flash takes.
    static constexpr float _whiteLightTime = 0.2f;
    // Alpha of the white flash.
    static constexpr float _whiteAlpha = 0.55f;
    // Seconds the placed rune takes to shrink and to fly to its socket.
    static constexpr float _setRuneTime = 0.45f;
    // Shake strength in canvas units.
    static constexpr float _runeShakeStrength = 14;
    // Shake vibrato.
    static constexpr int _runeShakeVibrato = 14;

    // Builds the hidden animation; vibration goes to the device services when given (they must outlive it).
    explicit PlaceRuneAnimation(Device::DeviceServices* device = nullptr);

    // The sockets a placed rune flies to, in socket order (they must outlive the animation).
    void SetRuneSlots(std::vector<Engine::Node*> runeSlots);
    // Plays the placing of a rune into socket slotIndex, broken or not, then runs onCompleted.
    void Show(int slotIndex, bool isBroken, Engine::SpritePtr icon, std::function<void()> onCompleted);

    // The big rune.
    Engine::Image& Rune() const { return *_rune; }
    // The two pieces of a broken rune.
    Engine::Node& SlicedRune() const { return *_slicedRune; }

private:
    // The numbered steps.
    Engine::Task Sequence(int slotIndex, bool isBroken);
    // Puts every part back to its starting look.
    void Reset();

    std::vector<Engine::Node*> _runeSlots;
    Engine::Image* _background = nullptr;
    Engine::Image* _runeLight = nullptr;
    Engine::Image* _rune = nullptr;
    Engine::Node* _slicedRune = nullptr;
    Engine::Image* _slicedParts[2] = {};
    Engine::Image* _whiteLight = nullptr;
};

} // namespace Brannok::UI
