#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Engine {
class Runtime;
}

namespace Net {

// HTTP requests on libcurl, run one at a time on the client's own worker thread, with the result
// handed back on the main thread: through Runtime::Post when a runtime is given, else by Poll(). Only
// http(s) addresses are fetched; others fail with an error response, and so does an answer longer than
// the request's body limit (HttpTransfer). Destroying the client aborts the
// transfer in flight and drops queued requests without calling their callbacks.
class HttpClient {
public:
    // Called on the main thread with the outcome of one request.
    using Callback = std::function<void(const HttpResponse&)>;

    // Limits for each request.
    struct Options {
        // Longest wait for the connection to open.
        std::chrono::milliseconds connectTimeout{5000};
        // Longest time for the whole request.
        std::chrono::milliseconds totalTimeout{10000};
    };

    // Starts the worker; callbacks go through the runtime when given (it must outlive the client's
    // callbacks), else they wait for Poll().
    explicit HttpClient(Engine::Runtime* runtime = nullptr);
    // Starts the worker with the given limits.
    HttpClient(Engine::Runtime* runtime, Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET of the address; the callback gets the status, body and error text. A body longer than
    // maxBodyBytes (0: the transfer's default limit) fails the request.
    void Get(const std::string& url, Callback callback, std::size_t maxBodyBytes = 0);
    // Queues any request (method, headers, body, credentials); the callback gets its outcome.
    void Send(HttpRequest request, Callback callback);
    // Without a runtime: calls the callbacks of finished requests on this thread; returns how many ran.
    int Poll();
    // Number of requests queued or running whose callback has not been handed over yet.
    int InFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Net
