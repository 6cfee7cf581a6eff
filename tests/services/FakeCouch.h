#pragma once

#ifdef BRANNOK_HAVE_HTTPLIB

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace Brannok::Testing {

// A loopback server that answers like a CouchDB server holding one player (PLAYER unless named), until a
// test makes one of its answers hostile. Routes are "METHOD /path" ("GET /users/dev"); every request is
// counted, and the bodies of the last request per route are kept.
class FakeCouch {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    static constexpr const char* PLAYER = "dev";

    explicit FakeCouch(std::string player = PLAYER) : _player(std::move(player)) {
        Reset();
        auto dispatch = [this](const httplib::Request& req, httplib::Response& res) {
            const std::string route = req.method + " " + req.path;
            Handler handler;
            {
                std::lock_guard lock(_mutex);
                ++_counts[route];
                _bodies[route] = req.body;
                const auto it = _handlers.find(route);
                handler = it != _handlers.end() ? it->second
                                                : Json(404, R"({"error":"not_found","reason":"missing"})");
            }
            handler(req, res);
        };
        _server.Get(".*", dispatch);
        _server.Put(".*", dispatch);
        _server.Post(".*", dispatch);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~FakeCouch() {
        _server.stop();
        _thread.join();
    }

    // A handler answering the status with the JSON text.
    static Handler Json(int status, std::string body) {
        return [status, body = std::move(body)](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        };
    }

    // The well-behaved answers of every route the game uses.
    void Reset() {
        std::lock_guard lock(_mutex);
        const std::string ack = R"({"ok":true,"id":"x","rev":"1-a"})";
        _handlers = {
            {"GET /_session", Json(200, R"({"ok":true,"userCtx":{"name":")" + _player + R"(","roles":[]}})")},
            {"PUT /users/" + _player, Json(201, ack)},
            {"POST /events", Json(201, ack)},
            {"POST /reports", Json(201, ack)},
            {"PUT /leaderboards/" + _player + "-board", Json(201, ack)},
            {"POST /leaderboards/_find",
             Json(200, R"({"docs":[{"player":")" + _player + R"(","score":3}]})")},
        };
    }
    // Makes the route answer with the handler.
    void On(const std::string& route, Handler handler) {
        std::lock_guard lock(_mutex);
        _handlers[route] = std::move(handler);
    }
    // Requests made to the route so far.
    int Count(const std::string& route) const {
        std::lock_guard lock(_mutex);
        const auto it = _counts.find(route);
        return it == _counts.end() ? 0 : it->second;
    }
    // The body of the last request to the route.
    std::string LastBody(const std::string& route) const {
        std::lock_guard lock(_mutex);
        const auto it = _bodies.find(route);
        return it == _bodies.end() ? std::string() : it->second;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    httplib::Server _server;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, Handler> _handlers;
    std::map<std::string, int> _counts;
    std::map<std::string, std::string> _bodies;
    std::string _player;
    int _port = 0;
};

} // namespace Brannok::Testing

#endif
