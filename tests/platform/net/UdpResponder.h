#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Net::Testing {

// A small UDP server on a free loopback port for replies no real NTP server sends (garbage, a
// kiss-of-death): each request is handed to the function, whose packets (none, one or more) go back.
class UdpResponder {
public:
    using Reply = std::function<std::vector<std::vector<std::uint8_t>>(const std::vector<std::uint8_t>&)>;

    explicit UdpResponder(Reply reply) : _reply(std::move(reply)) {
        _fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~UdpResponder() {
        _stop = true;
        _thread.join();
        close(_fd);
    }
    UdpResponder(const UdpResponder&) = delete;
    UdpResponder& operator=(const UdpResponder&) = delete;

    // The port it listens on.
    int Port() const { return _port; }
    // Requests received so far.
    int Requests() const { return _requests; }

private:
    void Serve() {
        while (!_stop) {
            pollfd waiting{_fd, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0) {
                continue;
            }
            std::vector<std::uint8_t> request(512);
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t got =
                recvfrom(_fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (got <= 0) {
                continue;
            }
            request.resize(static_cast<std::size_t>(got));
            ++_requests;
            for (const auto& packet : _reply(request)) {
                sendto(_fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
            }
        }
    }

    Reply _reply;
    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

} // namespace Net::Testing
