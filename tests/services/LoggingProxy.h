#pragma once

#ifdef BRANNOK_HAVE_HTTPLIB

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace Brannok::Testing {

// A loopback HTTP proxy that writes down every request the game sends before passing it on to the
// server behind it: what goes over the wire, as a watcher on the network would see it. Requests to
// COLLECTOR_PATH are answered by the proxy itself, as an analytics collector.
class LoggingProxy {
public:
    static constexpr const char* COLLECTOR_PATH = "/collect";

    // One request as it arrived.
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        bool authorized = false; // it carried an Authorization header
    };

    explicit LoggingProxy(const std::string& serverHost, int serverPort)
        : _host(serverHost), _port(serverPort) {
        auto forward = [this](const httplib::Request& req, httplib::Response& res) { Forward(req, res); };
        _server.Get(".*", forward);
        _server.Put(".*", forward);
        _server.Post(".*", forward);
        _server.Delete(".*", forward);
        _ownPort = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LoggingProxy() {
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_ownPort); }
    // Every request so far, in the order they arrived.
    std::vector<Request> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    // How many requests so far had the method and a path starting with the prefix.
    int Count(const std::string& method, const std::string& pathPrefix) const {
        int count = 0;
        for (const Request& request : Requests()) {
            count += request.method == method && request.path.starts_with(pathPrefix) ? 1 : 0;
        }
        return count;
    }

private:
    void Forward(const httplib::Request& req, httplib::Response& res) {
        const std::string target = req.target.empty() ? req.path : req.target;
        {
            std::lock_guard lock(_mutex);
            _requests.push_back({req.method, target, req.body, req.has_header("Authorization")});
        }
        if (req.path == COLLECTOR_PATH) {
            res.set_content("{}", "application/json");
            return;
        }
        httplib::Client client(_host, _port);
        httplib::Headers headers;
        for (const char* name : {"Authorization", "Accept"}) {
            if (req.has_header(name)) {
                headers.emplace(name, req.get_header_value(name));
            }
        }
        const std::string type =
            req.has_header("Content-Type") ? req.get_header_value("Content-Type") : "application/json";
        httplib::Result answer = req.method == "GET"    ? client.Get(target, headers)
                                 : req.method == "PUT"  ? client.Put(target, headers, req.body, type)
                                 : req.method == "POST" ? client.Post(target, headers, req.body, type)
                                                        : client.Delete(target, headers);
        if (!answer) {
            res.status = 502;
            return;
        }
        res.status = answer->status;
        res.set_content(answer->body, "application/json");
    }

    std::string _host;
    int _port;
    httplib::Server _server;
    std::thread _thread;
    int _ownPort = 0;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
};

} // namespace Brannok::Testing

#endif
