#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/net/SntpAnswer.h"
#include "platform/net/SntpServer.h"

namespace Engine {
class Runtime;
}

namespace Net {

// Asks NTP servers for the time over UDP (SNTP, RFC 4330), on its own worker thread, with the outcome
// handed back on the main thread: through Runtime::Post when a runtime is given, else by Poll(). One
// query asks the servers in turn, every address a name resolves to, and the first reply that passes the
// checks wins; the round trip is measured on the monotonic clock and the request's transmit timestamp is
// a random nonce, so the device's own clock plays no part. A server that sends a kiss-of-death DENY or
// RSTR is never asked again by this client, one that sends RATE not before a pause that doubles each time.
// Destroying the client drops queued queries without calling back; a name lookup still running then
// finishes on its own and reports nothing.
class SntpClient {
public:
    // Called on the main thread with the outcome of one query.
    using Callback = std::function<void(const SntpAnswer&)>;

    // Limits of each query.
    struct Options {
        // Longest wait for one address's reply.
        std::chrono::milliseconds answerTimeout{1000};
        // Longest pause a RATE kiss-of-death imposes on its server.
        std::chrono::seconds maxRatePause{1024};
        // A reply whose time is earlier than this Unix time is refused like a bad one, and the next
        // server asked (a server whose clock is far behind is broken).
        double earliestUnixTime = 0;
    };

    // Starts the worker; callbacks go through the runtime when given (it must outlive the client), else
    // they wait for Poll().
    explicit SntpClient(Engine::Runtime* runtime = nullptr);
    // Starts the worker with the given limits.
    SntpClient(Engine::Runtime* runtime, Options options);
    ~SntpClient();
    SntpClient(const SntpClient&) = delete;
    SntpClient& operator=(const SntpClient&) = delete;

    // Queues a query of the servers; the callback gets the first good answer or every server's error.
    void Query(std::vector<SntpServer> servers, Callback callback);
    // Without a runtime: calls the callbacks of finished queries on this thread; returns how many ran.
    int Poll();

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace Net
