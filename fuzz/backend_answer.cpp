// What a CouchDB-compatible server answers the backend (sign-in, the user document, the published
// version, a write, an event), through the game's own client and worker: whatever the answer, every
// operation calls back and the game plays on, and a user document it accepts is in range.
#include <chrono>
#include <thread>

#include "FuzzHttpPeer.h"
#include "FuzzSupport.h"
#include "core/SaveSelector.h"
#include "core/SaveValidator.h"
#include "platform/engine/BackgroundWorker.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/CouchCloudStore.h"
#include "platform/sdk/CouchSession.h"
#include "services/BackendManager.h"

using namespace Brannok;

namespace {

constexpr std::chrono::milliseconds CONNECT{1000};
constexpr std::chrono::milliseconds TOTAL{2000};

// Runs frames until every operation handed to the worker has called back and the cloud write, with its
// retries (their waits pass in game time), is done.
void Settle(Engine::Runtime& runtime, Engine::BackgroundWorker& worker, const BackendManager& backend,
            const int& callbacks, int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((worker.Pending() > 0 || backend.IsSaving() || callbacks < expected) &&
           std::chrono::steady_clock::now() < deadline) {
        runtime.AdvanceFrames(1);
        if (worker.Pending() > 0) { // a request is out: give the server a moment
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    Fuzz::Require(callbacks == expected, "every backend operation calls back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static Fuzz::HttpPeer peer;
    peer.SetAnswer(size > 0 ? Fuzz::StatusOf(data[0]) : 200, size > 0 ? Fuzz::Text(data + 1, size - 1) : "");
    Engine::Runtime runtime(true);
    Sdk::CouchSession session(peer.Url(), {"device1", "secret", true}, {{CONNECT, TOTAL}, false});
    Sdk::CouchCloudStore store(session);
    Engine::BackgroundWorker worker(runtime);
    BackendManager::Options options;
    options.worker = &worker;
    options.sendsReports = true;
    auto& backend = runtime.Root().Add<BackendManager>(store, "device1", std::move(options));
    int callbacks = 0;
    backend.Init();
    backend.SignIn([&](bool) { ++callbacks; });
    backend.OpenSavedGame([&] { ++callbacks; });
    backend.LoadAppVersion([&] { ++callbacks; });
    Settle(runtime, worker, backend, callbacks, 3);
    if (backend.Data()) {
        if (const std::optional<GameState> state = SaveSelector::DecodeBackend(*backend.Data())) {
            Fuzz::Require(!SaveValidator::FindProblem(*state), "an accepted user document is in range");
        }
    }
    backend.SaveGame(SaveCodec::ToText(GameState()));
    backend.LogEvent("Reach_5_mine", 1700000000);
    backend.Report("CaveScreen", "fuzz", "an answer");
    Settle(runtime, worker, backend, callbacks, 3);
    return 0;
}
