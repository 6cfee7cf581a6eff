#pragma once

#include <memory>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"

namespace Engine {
class Audio;
}
namespace Device {
class DeviceServices;
}

namespace Brannok {

class EconomySystem;
class GameScene;
class MiningSystem;
class ProgressionSystem;
class ScriptDriver;
class UIManager;
namespace UI {
class GameManagerCaveActions;
class ProgressionInterface;
class UICavePresentation;
class UICaveScreen;
} // namespace UI

// One running game put together: the game scene's manager, the mining objects, the progression rules
// and the interface with every feature's screens and panels. Once the scene has loaded the game it
// initialises the cave controller and the UI manager, spawns the first block and shows the game.
class GameSession : public Engine::Node {
public:
    // Builds the mining objects under the scene and the interface under the canvas; with a script driver
    // the tutorial and screen commands are added. Scene, canvas, audio and driver must outlive it.
    GameSession(GameScene& scene, Engine::Node& canvas, Engine::Audio& audio, ScriptDriver* script);
    ~GameSession() override;

    // The interface root.
    UIManager& Ui() const { return *_ui; }
    // The mining objects.
    MiningSystem& Mining() const { return *_mining; }
    // The device services (clipboard, vibration, links) the interface uses.
    Device::DeviceServices& DeviceServices() const { return *_device; }
    // The economy rules.
    EconomySystem& Economy() const { return *_economy; }
    // The progression rules.
    ProgressionSystem& Progression() const { return *_progression; }
    // True once the first block has spawned and the game shows.
    bool IsReady() const { return _ready; }

    // Starts waiting for the scene's game to load.
    void OnShown() override;

private:
    Engine::Task StartWhenLoaded();
    // Recycles what finished while the game was closed and adds it to the "while you were away" panel.
    void ShowAwayRecycling();

    GameScene& _scene;
    std::unique_ptr<Device::DeviceServices> _device;
    std::unique_ptr<MiningSystem> _mining;
    std::unique_ptr<EconomySystem> _economy;
    std::unique_ptr<ProgressionSystem> _progression;
    std::unique_ptr<UI::GameManagerCaveActions> _caveActions;
    std::unique_ptr<UI::UICavePresentation> _presentation;
    UIManager* _ui = nullptr;
    std::unique_ptr<UI::ProgressionInterface> _progressionInterface;
    UI::UICaveScreen* _caveScreen = nullptr;
    Engine::Subscription _trustedTimeArrived;
    bool _starting = false;
    bool _ready = false;
};

} // namespace Brannok
