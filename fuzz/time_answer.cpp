// What a time service answers "/api/ip", through the game's own client: an answer is stored as the
// trusted time only when it is a Unix time the game accepts, and anything else is an error that is
// retried, never a crash.
#include <chrono>
#include <thread>

#include "FuzzHttpPeer.h"
#include "FuzzSupport.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/net/HttpClient.h"
#include "services/ServerTimeManager.h"
#include "services/UnixTime.h"

using namespace Brannok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static Fuzz::HttpPeer peer;
    peer.SetAnswer(size > 0 ? Fuzz::StatusOf(data[0]) : 200, size > 0 ? Fuzz::Text(data + 1, size - 1) : "");
    Engine::Runtime runtime(true);
    Net::HttpClient http(&runtime);
    auto& time = runtime.Root().Add<ServerTimeManager>(
        TimeSource{TimeSource::Kind::Url, 0, peer.Url() + "/api/ip"}, &http);
    const int before = peer.Answered();
    time.SendRequest([] {});
    // Until the first answer has been handed to the time manager (stored, or an error to retry).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((peer.Answered() == before || http.InFlight() > 0) &&
           std::chrono::steady_clock::now() < deadline) {
        runtime.AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    runtime.AdvanceFrames(1);
    Fuzz::Require(http.InFlight() == 0, "every answer is taken in");
    if (time.HasTime()) {
        Fuzz::Require(time.CurrentTime() >= 0 && time.CurrentTime() <= UnixTime::MAX,
                      "a stored time is one the saves can hold");
    }
    runtime.Root().ClearChildren();
    return 0;
}
