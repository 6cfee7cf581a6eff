#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Task.h"
#include "platform/tween/Tweener.h"

namespace Brannok {

class BackendManager;
class GameServicesManager;
class LauncherView;
class ServerTimeManager;
namespace Secure {
class AntiCheatManager;
}

// The launcher sequence: before the game scene loads it gathers the trusted time and the game-services
// sign-in, initialises the backend and reads the published version and its sign-in, then reads both
// cloud saves, and only then starts the game and hands the screen over. The progress bar moves
// 0 -> 0.25 -> 0.5 -> 0.65 -> 1 and never back. A connection watch counts the frames' time from the first
// frame: without a time answer within 15 s it shows the no-connection panel, and the sequence waits for
// the player's choice whatever arrives meanwhile. Retry closes the panel and watches 15 s more while the
// time is asked for again at once; Play offline goes on without the time (the game then holds back what
// depends on it, and the time keeps being asked for in the background); Exit quits. An anti-cheat
// detection at start stops at the guard's panel.
class LauncherController : public Engine::Node {
public:
    // The scene name the sequence loads.
    static constexpr const char* GAME_SCENE_NAME = "Game";
    // Seconds the connection watch waits for the trusted time.
    static constexpr float _waitConnectionTime = 15.0f;

    // The managers and what the sequence needs from the scene, all owned elsewhere and outliving it.
    struct Services {
        ServerTimeManager& serverTime;
        GameServicesManager& gameServices;
        BackendManager& backend;
        Secure::AntiCheatManager& antiCheat;
        std::function<void()> loadScene;     // starts the game scene (the game manager loads the save)
        std::function<float()> loadProgress; // 0..1, how far the game scene has loaded
    };

    // Builds the controller; the sequence starts on the first frame it is shown.
    explicit LauncherController(Services services);

    // Where the bar, fade and panels are shown (may be null: the sequence then runs unseen, as in tests).
    void SetView(LauncherView* view) { _view = view; }
    // Runs the connection watch.
    void Update(float dt) override;
    // Starts the sequence once.
    void OnShown() override;

    // The progress bar fill, 0..1.
    float Fill() const { return _fill; }
    // True once the trusted time has arrived.
    bool IsConnected() const { return _isConnected; }
    // True once the no-connection panel was shown.
    bool ShowedNoConnection() const { return _showedNoConnection; }
    // True while the no-connection panel waits for the player's choice.
    bool IsWaitingForChoice() const { return _waitingForChoice; }
    // True once the player chose to play without a trusted time.
    bool IsPlayingOffline() const { return _playingOffline; }
    // The no-connection panel's Retry: closes the choice, asks for the time again and watches 15 s more.
    void Retry();
    // The no-connection panel's Play offline: the sequence goes on without the trusted time.
    void PlayOffline();
    // True once the sequence has handed over to the game scene.
    bool HandedOver() const { return _handedOver; }
    // Operations still pending in the current step.
    int LoadCount() const { return loadCount; }

private:
    Engine::Task StartUpSequence();
    Engine::Task WaitForPending(float minimumFill);
    void RequestTimeAndSignIn();
    void RequestVersionAndBackendSignIn();
    void OpenSavedGames();
    void SetFill(float amount);
    void AnimateFill(float amount, float seconds);
    void ShowNoConnection();

    Services _services;
    LauncherView* _view = nullptr;
    Engine::Node* _sequenceRunner = nullptr; // the sequence runs on it, so hiding it stops only the sequence
    Tween::TweenHandle _fillTween;
    float _fill = 0;
    float _time = 0;
    bool _checkInternet = true;
    bool _isConnected = false;
    bool _started = false;
    bool _showedNoConnection = false;
    bool _waitingForChoice = false;
    bool _playingOffline = false;
    bool _handedOver = false;
    int loadCount = 0;
};

} // namespace Brannok
