#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"
#include "platform/tween/Tweener.h"
#include "services/LauncherView.h"

namespace Engine {
class Audio;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Brannok::UI {

class UINoInternetConnectionPanel;
class UIUnsecuredEntrancePanel;

// The first screen of the application: the logo (the title over a few rock pieces, all shaking slowly), a
// pickaxe striking a rock, the animated "loading" text, the progress bar, the version and a sound toggle,
// under a full-screen fade that clears when the screen is shown, the no-connection panel and the guard's
// exit-only panel. The launcher
// sequence drives it as its LauncherView; without a game to start, PlayLoadingLook fills the bar alone.
class UILauncherScreen : public Engine::Node, public LauncherView {
public:
    // Name of the screen node under the canvas.
    static constexpr const char* NAME = "LauncherScreen";

    // The screen's texts, already translated into the player's language.
    struct Texts {
        std::string loading = "Loading"; // "Launcher/loading"
        std::string noConnection;        // "Info/no_internet_connection"
        std::string unsecuredEntrance;   // "Info/unsecured_entrance"
        std::string exit;                // "Launcher/exit"
        std::string retry = "Retry";     // "Launcher/retry"
        std::string playOffline = "Play offline"; // "Launcher/play_offline"
        std::string soundOn = "Sound: on";   // "Launcher/sound_on"
        std::string soundOff = "Sound: off"; // "Launcher/sound_off"
    };

    // Builds the screen with its texts; the sound toggle mutes audio.
    UILauncherScreen(Engine::Audio& audio, Texts texts);
    // Builds the screen with the default texts.
    explicit UILauncherScreen(Engine::Audio& audio);

    // Sets the translated labels of the sound toggle (on, off).
    void SetSoundLabels(std::string on, std::string off);
    // Sets the progress bar fill (0..1) at once.
    void SetFill(float amount) override;
    // Fades the screen to black over the seconds.
    void FadeOut(float seconds) override;
    // Shows the no-connection panel with its choices.
    void ShowNoConnection(std::function<void()> retry, std::function<void()> playOffline) override;
    // Shows the anti-cheat warning panel.
    void ShowUnsecuredEntrance() override;
    // Hides the screen, uncovering the game below.
    void HandOver() override;
    // Animates the progress bar fill to amount over seconds.
    void AnimateFill(float amount, float seconds);
    // The progress bar fill, 0..1.
    float Fill() const;
    // Moves the bar through the launcher's stages and ends full, for runs with nothing to load.
    void PlayLoadingLook();
    // True once the loading look has filled the bar.
    bool LookFinished() const { return _lookFinished; }

    // The no-connection panel.
    UINoInternetConnectionPanel& NoConnectionPanel() const { return *_noConnectionPanel; }
    // The anti-cheat warning panel.
    UIUnsecuredEntrancePanel& UnsecuredEntrancePanel() const { return *_unsecuredEntrancePanel; }

    // Starts the shakes and the loading-text cycle.
    void OnShown() override;
    // Stops the endless shakes: a handed-over launcher is hidden for the rest of the run.
    void OnHidden() override;

private:
    void BuildLogo();
    void BuildBar();
    void BuildTexts();
    void BuildSoundButton();
    void StartShakes();
    void ToggleSound();
    void FadeTo(float alpha, float seconds);
    void ShowSoundState();
    Engine::Task LoadingTextCycle();
    Engine::Task LoadingLook();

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
    UINoInternetConnectionPanel* _noConnectionPanel = nullptr;
    UIUnsecuredEntrancePanel* _unsecuredEntrancePanel = nullptr;
    std::vector<Tween::TweenHandle> _shakes; // the logo's endless shakes while shown
    bool _lookFinished = false;
};

} // namespace Brannok::UI
