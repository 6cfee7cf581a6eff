/*
 * Runs the start-up from the first progress bar to the loaded scene. One coroutine goes through
 * the stages: it raises the bar, sends requests that each add to loadCount, and waits until their
 * answers have brought the count back to zero. Update runs beside it and brings up the
 * no-connection panel if the time request takes too long; the player's choice there lets the
 * coroutine go on. The view may be null, in which case the same steps run without a display.
 */
#include "services/LauncherController.h"

#include <algorithm>

#include "core/AntiCheatManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/LauncherView.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

namespace {

constexpr float FILL_SECONDS = 0.2f;
constexpr float FINAL_FILL_SECONDS = 0.1f;
constexpr float FADE_SECONDS = 0.2f;
constexpr float LOADED_PROGRESS = 0.9f;

} // namespace

LauncherController::LauncherController(Services services)
    : Engine::Node("LauncherController"), _services(std::move(services)) {
    _sequenceRunner = &Add<Engine::Node>("StartUpSequence");
}

void LauncherController::OnShown() {
    // Showing the launcher again must not start a second sequence, as both would change the same
    // counter and bar.
    if (!_started) {
        _started = true;
        _sequenceRunner->StartTask(StartUpSequence());
    }
}

void LauncherController::Update(float dt) {
    Engine::Node::Update(dt);
    if (_isConnected || !_checkInternet) {
        return;
    }
    _time += dt;
    if (_time > _waitConnectionTime) {
        Engine::Log::Error(
            "No trusted time in 15 seconds: the no-connection panel offers Retry, Play offline "
            "and Exit");
        ShowNoConnection();
    }
}

void LauncherController::ShowNoConnection() {
    _checkInternet = false;
    _showedNoConnection = true;
    // Holds the sequence in WaitForPending while the panel is open, even if the time arrives
    // meanwhile. Either button clears it, and the handlers ignore further presses until the panel
    // is shown again.
    _waitingForChoice = true;
    if (_view != nullptr) {
        _view->ShowNoConnection([this] { Retry(); }, [this] { PlayOffline(); });
    }
}

void LauncherController::Retry() {
    if (!_waitingForChoice) {
        return;
    }
    _waitingForChoice = false;
    if (_isConnected) {
        return;
    }
    Engine::Log::Info("Launcher: asking for the trusted time again");
    // Gives the new request a full waiting period; without the reset the next Update would show
    // the panel again at once.
    _time = 0;
    _checkInternet = true;
    _services.serverTime.RetryNow();
}

void LauncherController::PlayOffline() {
    if (!_waitingForChoice) {
        return;
    }
    _waitingForChoice = false;
    if (_isConnected) {
        return;
    }
    Engine::Log::Warning("Launcher: playing offline; what depends on time passing waits for a trusted time");
    _playingOffline = true;
    --loadCount; // the time's share: the sequence goes on without it
}

void LauncherController::SetFill(float amount) {
    _fill = amount;
    if (_view != nullptr) {
        _view->SetFill(amount);
    }
}

void LauncherController::AnimateFill(float amount, float seconds) {
    // The earlier tween has to stop first, or two of them would write different values to the same
    // fill.
    if (_fillTween) {
        _fillTween->Kill();
    }
    // Never backwards: the bar only grows.
    const float target = std::max(amount, _fill);
    _fillTween =
        Tween::To([this] { return _fill; }, [this](float value) { SetFill(value); }, target, seconds);
    _fillTween->SetLink(*this);
}

Engine::Task LauncherController::WaitForPending(float minimumFill) {
    // The minimum fill passed in lies just under the animated target, such as 0.49 for 0.5, so a
    // stage ends when its answers are in and the bar has almost arrived.
    auto ready = [this, minimumFill] { return loadCount == 0 && !_waitingForChoice && _fill >= minimumFill; };
    co_await Engine::WaitUntil(ready);
}

void LauncherController::RequestTimeAndSignIn() {
    // Counted before the request is sent, since an answer may come inside the call itself and
    // would otherwise take the count below zero.
    loadCount = 1;
    _services.serverTime.SendRequest([this] {
        _isConnected = true;
        // PlayOffline has already given back the time's share, so a late answer must not do it
        // again. With both requests pending the count is 2, sign-in makes it 1 and playing offline
        // 0; a second decrement would give -1 and WaitForPending would not see zero.
        if (!_playingOffline) {
            --loadCount;
        }
    });
    ++loadCount;
    _services.gameServices.SignIn([this](bool success) {
        --loadCount;
        Engine::Log::Info(std::string("Social Authenticate completed: ") + (success ? "True" : "False"));
    });
}

void LauncherController::RequestVersionAndBackendSignIn() {
    ++loadCount;
    _services.backend.LoadAppVersion([this] { --loadCount; });
    ++loadCount;
    _services.backend.SignIn([this](bool) { --loadCount; });
}

void LauncherController::OpenSavedGames() {
    // Without a signed-in player nothing is counted for the platform's saved game, and the stage
    // waits for the backend's copy alone.
    if (_services.gameServices.IsSignedIn()) {
        ++loadCount;
        _services.gameServices.OpenSavedGame("game_state", [this] { --loadCount; });
    }
    ++loadCount;
    _services.backend.OpenSavedGame([this] { --loadCount; });
}

Engine::Task LauncherController::StartUpSequence() {
    SetFill(0);
    co_await Engine::Wait(1.0f);
    if (_services.antiCheat.IsDetected()) {
        // Stops the connection timer so that its panel cannot appear over this screen. The
        // sequence ends here, before a request is sent or the scene is loaded.
        _checkInternet = false;
        if (_view != nullptr) {
            _view->ShowUnsecuredEntrance();
        }
        co_return;
    }
    AnimateFill(0.25f, FILL_SECONDS);
    RequestTimeAndSignIn();
    co_await WaitForPending(0);

    AnimateFill(0.5f, FILL_SECONDS);
    _services.backend.Init();
    auto backendReady = [this] {
        return _services.backend.IsInitialized() && _services.backend.RemoteConfigLoaded();
    };
    co_await Engine::WaitUntil(backendReady);
    RequestVersionAndBackendSignIn();
    co_await WaitForPending(0.49f);

    AnimateFill(0.65f, FILL_SECONDS);
    co_await Engine::FixedStep();
    OpenSavedGames();
    co_await WaitForPending(0.64f);

    // Loading starts only after the reads of the saved games have called back, whether they
    // succeeded or not.
    _services.loadScene();
    while (true) {
        const float progress = std::clamp(_services.loadProgress(), 0.0f, 1.0f);
        if (progress >= LOADED_PROGRESS) {
            break;
        }
        // Loading fills the part of the bar above 0.65: a progress of 0.5 gives 0.825. The maximum
        // keeps the bar from dropping if it already stands higher.
        SetFill(std::max(_fill, 0.65f + 0.35f * progress));
        co_await Engine::NextFrame();
    }
    AnimateFill(1.0f, FINAL_FILL_SECONDS);
    co_await Engine::Wait(FINAL_FILL_SECONDS);

    if (_view != nullptr) {
        _view->FadeOut(FADE_SECONDS);
    }
    // The view is handed over only after the fade has had its full time.
    co_await Engine::Wait(FADE_SECONDS);
    _checkInternet = false;
    _handedOver = true;
    if (_view != nullptr) {
        _view->HandOver();
    }
}

} // namespace Brannok
