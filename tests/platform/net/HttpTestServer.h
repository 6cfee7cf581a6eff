#pragma once

#ifdef BRANNOK_HAVE_HTTPLIB

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

namespace NetTest {

// A loopback HTTP peer: "/ok" answers 200 "hello", "/missing" 404 "nope", "/slow" holds the request
// until Release() (or five seconds) and then answers 200.
class HttpTestServer {
public:
    HttpTestServer() {
        _server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            slowStarted = true;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!_released && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            res.set_content("late", "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~HttpTestServer() {
        Release();
        _server.stop();
        _thread.join();
    }

    // Address of a path on this server.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    // Lets a held "/slow" request answer.
    void Release() { _released = true; }

    std::atomic<bool> slowStarted{false};

private:
    httplib::Server _server;
    std::thread _thread;
    std::atomic<bool> _released{false};
    int _port = 0;
};

} // namespace NetTest

#endif
