#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"

namespace Engine {
class Audio;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

// The first screen of the application: the logo (the title over a few rock pieces, all shaking slowly),
// the animated "loading" text, the progress bar, the version and a sound toggle, under a full-screen
// fade that clears when the screen is shown. The launcher sequence drives the bar through SetFill and
// AnimateFill; PlayLoadingLook plays a stand-in progress until that sequence exists.
class UILauncherScreen : public Engine::Node {
public:
    // Name of the screen node under the canvas.
    static constexpr const char* NAME = "LauncherScreen";

    // Builds the screen; loadingText is the translated "loading" word; the sound toggle mutes audio.
    explicit UILauncherScreen(Engine::Audio& audio, std::string loadingText = "Loading");

    // Sets the translated labels of the sound toggle (on, off).
    void SetSoundLabels(std::string on, std::string off);
    // Sets the progress bar fill (0..1) at once.
    void SetFill(float amount);
    // Animates the progress bar fill to amount over seconds.
    void AnimateFill(float amount, float seconds);
    // The progress bar fill, 0..1.
    float Fill() const;
    // Moves the bar through the launcher's stages and ends full, for runs with nothing to load.
    void PlayLoadingLook();
    // Once the loading look has ended and ready() holds, fades the screen out and hides it, uncovering
    // the game below.
    void HandOverWhen(std::function<bool()> ready);
    // True once the loading look has filled the bar.
    bool LookFinished() const { return _lookFinished; }

    // Starts the shakes and the loading-text cycle.
    void OnShown() override;

private:
    void BuildLogo();
    void BuildBar();
    void BuildTexts();
    void BuildSoundButton();
    void StartShakes();
    void ToggleSound();
    void ShowSoundState();
    Engine::Task LoadingTextCycle();
    Engine::Task LoadingLook();
    Engine::Task HandOver(std::function<bool()> ready);

    Engine::Audio& _audio;
    std::string _loadingWord;
    std::string _soundOnLabel = "Sound: on";
    std::string _soundOffLabel = "Sound: off";
    Engine::Image* _fade = nullptr;
    Engine::Text* _loadingText = nullptr;
    Engine::Text* _versionText = nullptr;
    Engine::Image* _fillImg = nullptr;
    Engine::Node* _logo = nullptr;
    std::vector<Engine::Image*> _logoPieces;
    Engine::Button* _soundButton = nullptr;
    Engine::Text* _soundLabel = nullptr;
    Engine::Subscription _soundClick;
    bool _shaking = false;
    bool _lookFinished = false;
};

} // namespace Brannok::UI
