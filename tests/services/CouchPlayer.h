#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/GameManagerHarness.h"
#include "core/PlayableState.h"
#include "core/SaveCodec.h"
#include "platform/engine/BackgroundWorker.h"
#include "platform/sdk/CouchCloudStore.h"
#include "platform/sdk/CouchLeaderboards.h"
#include "platform/sdk/CouchSession.h"
#include "services/BackendManager.h"
#include "services/LeaderboardsManager.h"

namespace Brannok::Testing {

// The save text of a game played for the seconds with the money.
inline std::string StateText(float playedSeconds, int money) {
    return SaveCodec::ToText(PlayableState(money, playedSeconds));
}

// One player's installation talking to a database server, as the game scene puts it together: the
// session with the player's own account (name = device id), the store, the shared leaderboards, the worker
// and the managers, on a manual clock.
struct CouchPlayer {
    TempDir dir;
    Engine::Runtime runtime{true};
    Sdk::CouchSession session;
    Sdk::CouchCloudStore store{session};
    Sdk::CouchLeaderboards boards;
    Engine::BackgroundWorker worker{runtime};
    BackendManager* backend = nullptr;
    std::unique_ptr<LeaderboardsManager> leaderboards;

    // The player with the device id and password (a per-player account that registers itself), or with a
    // shared account when signUp is false.
    CouchPlayer(const std::string& url, const std::string& deviceId, const std::string& password,
                bool signUp = true)
        : session(url, {deviceId, password, signUp},
                  {{std::chrono::milliseconds(2000), std::chrono::milliseconds(5000)}, false}),
          boards(session, deviceId) {
        BackendManager::Options options;
        options.worker = &worker;
        options.sendsReports = true;
        options.now = [] { return std::int64_t{1700000000}; };
        backend = &runtime.Root().Add<BackendManager>(store, deviceId, std::move(options));
        leaderboards =
            std::make_unique<LeaderboardsManager>(&boards, &worker, dir.Path() / "leaderboards_cache.json",
                                                  [] { return std::int64_t{1700000000}; });
    }

    // Runs frames (1/60 s of game time each, with a short real pause for the network) until the worker's
    // jobs, the cloud write and its retries are done, at most 30 s of real time.
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while ((worker.Pending() > 0 || backend->IsSaving() || leaderboards->IsRefreshing()) &&
               std::chrono::steady_clock::now() < deadline) {
            runtime.AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        runtime.AdvanceFrames(1);
    }

    // The launcher's start-up calls: sign in and read the cloud copy; true when signed in.
    bool SignInAndOpen() {
        bool signedIn = false;
        backend->SignIn([&](bool ok) { signedIn = ok; });
        backend->OpenSavedGame([] {});
        Settle();
        return signedIn;
    }
};

} // namespace Brannok::Testing
