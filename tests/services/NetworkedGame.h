#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "ui/ServicesGame.h"

namespace Brannok::Testing {

// The whole game as the program starts it (ServicesGame) with a settings file naming a database server:
// its frames are run with short real pauses while it waits for the network, as a player's window would.
struct NetworkedGame : ServicesGame {
    // Starts the game in the folder with the settings and runs until the launcher has handed over (at
    // most a minute of real time).
    NetworkedGame(std::shared_ptr<TempDir> folder, const nlohmann::json& config)
        : ServicesGame(WithConfig(std::move(folder), config)) {
        RunUntil([this] { return Session() != nullptr && Session()->IsReady(); }, 60);
    }

    // Writes the settings file into the folder before the game reads it.
    static std::shared_ptr<TempDir> WithConfig(std::shared_ptr<TempDir> folder,
                                               const nlohmann::json& config) {
        std::ofstream(folder->Path() / "config.json") << config.dump();
        return folder;
    }

    // Runs frames of 1/60 s until done() holds or the real seconds pass; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            runtime.AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The running game's session.
    GameSession* Session() const { return dynamic_cast<GameSession*>(scene->Find("GameSession")); }
};

} // namespace Brannok::Testing
