#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/GameManagerHarness.h"
#include "platform/net/SntpPacket.h"

namespace Brannok::Testing {

// libfaketime from Debian's faketime package (installed by scripts/setup.sh --test-peers); empty when
// it is not installed.
inline std::filesystem::path FakeTimeLibrary() {
    for (const char* path :
         {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
          "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/faketime/libfaketime.so.1"}) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    return {};
}

// The environment that moves one process's wall clock as faketime does (FAKETIME: "@2001-01-01
// 00:00:00" starts the clock there, "-1d" moves it a day back); AddressSanitizer is told the preloaded
// library may come first.
inline std::vector<std::string> FakeTimeEnvironment(const std::string& spec) {
    return {"LD_PRELOAD=" + FakeTimeLibrary().string(), "FAKETIME=" + spec, "FAKETIME_NO_CACHE=1",
            "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:verify_asan_link_order=0"};
}

// A real NTP server for the tests: Debian's chronyd (installed by scripts/setup.sh --test-peers) on a free
// loopback UDP port, as an unprivileged local server that never touches the machine's clock, started in a
// scratch folder and stopped by its own process id. It can be told to refuse every client (it then never
// answers) and to run on a moved wall clock (libfaketime), which is the time it serves.
// How a ChronyPeer runs.
struct ChronyOptions {
    bool answering = true; // false: it serves another address only, so this machine's requests are dropped
    std::string fakeTime;  // a FAKETIME spec for the server's clock; empty: the real clock
};

class ChronyPeer {
public:
    using Options = ChronyOptions;

    // Where Debian installs the server.
    static std::filesystem::path Binary() { return "/usr/sbin/chronyd"; }
    // True when the server (and, for a moved clock, libfaketime) is installed.
    static bool Installed(const Options& options = {}) {
        return std::filesystem::exists(Binary()) && (options.fakeTime.empty() || !FakeTimeLibrary().empty());
    }

    // Starts the server and waits (up to 10 s) until it answers, or for a refusing one until it runs.
    explicit ChronyPeer(Options options = {}) : _options(std::move(options)), _port(FreeUdpPort()) {
        Start();
    }
    ~ChronyPeer() { Stop(); }
    ChronyPeer(const ChronyPeer&) = delete;
    ChronyPeer& operator=(const ChronyPeer&) = delete;

    // True once the server runs (and answers, when it should).
    bool Ready() const { return _ready; }
    // The UDP port.
    int Port() const { return _port; }
    // The server as the ntpServers setting and --time-source ntp: name it.
    std::string Server() const { return "127.0.0.1:" + std::to_string(_port); }
    // Stops the server (its process only) and waits for it to end.
    void Stop() {
        if (_pid <= 0) {
            return;
        }
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
    }
    // Everything the server wrote.
    std::string Output() const {
        std::ifstream in(_scratch.Path() / "output.txt");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A free loopback UDP port (free when asked; nothing holds it).
    static int FreeUdpPort() {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        close(fd);
        return ntohs(address.sin_port);
    }

    // One SNTP exchange with the server: true when a reply that passes the checks came within the wait.
    bool Answers(std::chrono::milliseconds wait) const {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(_port));
        const auto request = Net::SntpPacket::Request(0x1122334455667788ULL);
        connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        bool good = false;
        if (send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
            pollfd waiting{fd, POLLIN, 0};
            std::uint8_t buffer[512];
            if (poll(&waiting, 1, static_cast<int>(wait.count())) > 0) {
                const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
                Net::SntpPacket::Refusal refusal;
                good = got > 0 && Net::SntpPacket::Read(buffer, static_cast<std::size_t>(got),
                                                        0x1122334455667788ULL, refusal);
            }
        }
        close(fd);
        return good;
    }

private:
    // True once something holds the UDP port (chronyd binds it after writing its pid file).
    bool PortBound() const {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(_port));
        const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0;
        close(fd);
        return bound;
    }

    void Start() {
        if (!Installed(_options)) {
            return;
        }
        const std::filesystem::path conf = _scratch.Path() / "chrony.conf";
        const std::filesystem::path pidFile = _scratch.Path() / "chronyd.pid";
        std::ofstream(conf) << "port " << _port << "\nbindaddress 127.0.0.1\ncmdport 0\nlocal stratum 8\n"
                            << (_options.answering ? "allow 127.0.0.1\n" : "allow 127.0.0.2\n") << "pidfile "
                            << pidFile.string() << "\n";
        // chronyd leaves root for its own user once it has started.
        std::filesystem::permissions(_scratch.Path(), std::filesystem::perms::all);
        std::vector<std::string> args = {Binary().string(), "-x", "-d", "-f", conf.string()};
        if (geteuid() != 0) {
            args.push_back("-U");
        }
        const std::vector<std::string> env =
            _options.fakeTime.empty() ? std::vector<std::string>{} : FakeTimeEnvironment(_options.fakeTime);
        const std::string output = (_scratch.Path() / "output.txt").string();
        _pid = fork();
        if (_pid == 0) {
            const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            for (const std::string& variable : env) {
                putenv(const_cast<char*>(variable.c_str()));
            }
            std::vector<char*> argv;
            for (const std::string& arg : args) {
                argv.push_back(const_cast<char*>(arg.c_str()));
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (_pid > 0 && std::chrono::steady_clock::now() < deadline) {
            if (std::filesystem::exists(pidFile) && PortBound() &&
                (!_options.answering || Answers(std::chrono::milliseconds(200)))) {
                _ready = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    Options _options;
    TempDir _scratch;
    int _port;
    pid_t _pid = -1;
    bool _ready = false;
};

} // namespace Brannok::Testing
