#pragma once

#include <functional>
#include <string>

#include "platform/engine/Task.h"
#include "ui/panels/UIPanelBase.h"

namespace Device {
class DeviceServices;
}

namespace Brannok::UI {

// Base of the full-screen animations that show what a rule has already done (a chest opening, a rune
// placed, upgraded or combined): a panel above the others that plays one timed sequence and then runs its
// completion action. Closing it (Esc) skips to the end: the sequence stops, the panel hides and the
// completion action runs; it runs exactly once however the animation ends.
class UIAnimationPanel : public UIPanelBase {
public:
    // Creates the hidden animation; its backdrop is transparent (subclasses draw their own background)
    // but still takes every click. Vibration goes to the device services when given (they must outlive it).
    explicit UIAnimationPanel(std::string name, Device::DeviceServices* device = nullptr);

    // Keeps the game manager (settings) and the UI manager (sounds); subclasses that override call it.
    void Init(GameManager& gameManager, UIManager& uiManager) override;

    // Skips to the end.
    void Close() override;
    // Runs a pending completion action when the animation is hidden before its end.
    void OnHidden() override;

protected:
    // Opens the panel and starts the sequence; the sequence ends by calling Finish.
    void Play(Engine::Task sequence, std::function<void()> onCompleted);
    // Hides the panel and runs the completion action once.
    void Finish();
    // Plays a clip when sounds are on.
    void PlaySound(const std::string& clip);
    // Vibrates for the milliseconds when vibration is on.
    void Vibrate(int milliseconds);

    // The game manager, null before Init.
    GameManager* _gameManager = nullptr;
    // The UI manager, null before Init.
    UIManager* _uiManager = nullptr;

private:
    Device::DeviceServices* _device;
    std::function<void()> _onCompleted;
};

} // namespace Brannok::UI
