#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/LocalCloudStore.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/secure/SecurePrefs.h"
#include "platform/secure/TamperDetection.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/ServerTimeManager.h"

namespace Brannok::Testing {

// A fresh folder under the system temp dir, removed with the object.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("brannok-e-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The game's content from data/, loaded once for the whole test program.
inline const GameContent& SharedContent() {
    static const GameContent content = ContentLoader::Load(Engine::Resources(BRANNOK_CONTENT_DIR));
    return content;
}

// A game manager on a manual clock with the embedded stores in a temp folder and a fixed trusted time,
// signed in to both clouds; nothing is loaded until Start().
class GameManagerHarness {
public:
    static constexpr int NOW = 1'700'000'000;

    GameManagerHarness() : GameManagerHarness(std::make_shared<TempDir>()) {}
    // A harness on the folder whose trusted clock starts at now.
    explicit GameManagerHarness(std::shared_ptr<TempDir> dir, int now = NOW)
        : dir(std::move(dir)), prefs(this->dir->Path()), store(this->dir->Path() / "cloud"),
          services(this->dir->Path() / "gameservices") {
        Toolkit::TamperDetection::Reset();
        time = &runtime.Root().Add<ServerTimeManager>(TimeSource{TimeSource::Kind::Fixed, now, ""}, nullptr);
        time->SendRequest([] {});
        backend = &runtime.Root().Add<BackendManager>(store, "device1");
        gameServices = &runtime.Root().Add<GameServicesManager>(services);
        guard = &runtime.Root().Add<Secure::AntiCheatManager>();
    }

    // Signs in to both clouds and reads their copies, as the launcher does.
    void OpenClouds() {
        backend->Init();
        backend->SignIn([](bool) {});
        backend->OpenSavedGame([] {});
        gameServices->SignIn([](bool) {});
        gameServices->OpenSavedGame("game_state", [] {});
    }

    // Creates the manager without starting it, so features can attach to it first.
    GameManager& Create() {
        manager = &runtime.Root().Add<GameManager>(
            GameManagerServices{SharedContent(), prefs, *backend, *gameServices, *time, *guard, random});
        return *manager;
    }
    // Creates the manager (after OpenClouds if wanted, unless Create ran already) and starts it.
    GameManager& Start() {
        if (manager == nullptr) {
            Create();
        }
        manager->Start();
        return *manager;
    }

    std::shared_ptr<TempDir> dir;
    Engine::Runtime runtime{true};
    Toolkit::SecurePrefs prefs;
    Sdk::LocalCloudStore store;
    Sdk::LocalGameServices services;
    Engine::Random random{1};
    ServerTimeManager* time = nullptr;
    BackendManager* backend = nullptr;
    GameServicesManager* gameServices = nullptr;
    Secure::AntiCheatManager* guard = nullptr;
    GameManager* manager = nullptr;
};

} // namespace Brannok::Testing
