#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace Brannok::Fuzz {

// A web server on a loopback port that gives every request the same answer, set per fuzz input: the
// game's own HTTP client then meets it exactly as it would meet a server on the network.
class HttpPeer {
public:
    HttpPeer() {
        _server.Get(".*", [this](const httplib::Request&, httplib::Response& out) { Answer(out); });
        _server.Put(".*", [this](const httplib::Request&, httplib::Response& out) { Answer(out); });
        _server.Post(".*", [this](const httplib::Request&, httplib::Response& out) { Answer(out); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // The port is bound already, so connections queue until the server takes them.
    }
    ~HttpPeer() {
        _server.stop();
        _thread.join();
    }
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    // The address of the server.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    // Sets the status and body of every answer from now on.
    void SetAnswer(int status, std::string body) {
        const std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
    }
    // Requests answered so far.
    int Answered() const { return _answered; }

private:
    void Answer(httplib::Response& out) {
        const std::lock_guard lock(_mutex);
        out.status = _status;
        out.set_content(_body, "application/json");
        ++_answered;
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    int _status = 200;
    std::string _body;
    std::atomic<int> _answered{0};
};

// An answer's status from the first byte of the input, among those a server gives.
inline int StatusOf(unsigned char byte) {
    static constexpr int STATUSES[] = {200, 201, 404, 409, 412, 500, 503, 401};
    return STATUSES[byte % (sizeof STATUSES / sizeof STATUSES[0])];
}

} // namespace Brannok::Fuzz
