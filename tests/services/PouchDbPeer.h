#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/GameManagerHarness.h"
#include "platform/net/HttpTransfer.h"

namespace Brannok::Testing {

// A CouchDB-compatible database server for the tests: `pouchdb-server --in-memory` (installed by
// scripts/setup.sh under tests/peers) on a free loopback port, started in a scratch folder and stopped by
// its own process id. Prepare() makes it a server as players meet it: an admin is set (until then
// pouchdb-server lets everyone act as one) and scripts/backend-setup.sh has run.
class PouchDbPeer {
public:
    // The server admin the tests set.
    static constexpr const char* ADMIN = "admin";
    static constexpr const char* ADMIN_PASSWORD = "peer-admin-password";

    // Where scripts/setup.sh installs the server.
    static std::filesystem::path Binary() {
        return std::filesystem::path(BRANNOK_SOURCE_DIR) / "tests/peers/node_modules/.bin/pouchdb-server";
    }

    // Starts the server and waits (up to 60 s) until it answers; Ready() tells whether it did.
    PouchDbPeer() : _port(FreePort()) { Start(); }
    ~PouchDbPeer() { Stop(); }
    PouchDbPeer(const PouchDbPeer&) = delete;
    PouchDbPeer& operator=(const PouchDbPeer&) = delete;

    // True once the server answered.
    bool Ready() const { return _ready; }
    // The server's address.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    // The server's loopback port.
    int Port() const { return _port; }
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
    // One request to the server as its admin (once Prepare() set one), for setting up and reading back.
    Net::HttpResponse Send(const std::string& method, const std::string& path,
                           const std::string& body = "") const {
        return SendAs(ADMIN, ADMIN_PASSWORD, method, path, body);
    }
    // One request with the credentials (none with an empty user).
    Net::HttpResponse SendAs(const std::string& user, const std::string& password, const std::string& method,
                             const std::string& path, const std::string& body = "") const {
        Net::HttpRequest request = Net::HttpRequest::Json(method, Url() + path, body);
        request.user = user;
        request.password = password;
        return Net::HttpTransfer::Perform(request, {});
    }
    // Sets the admin, then runs scripts/backend-setup.sh; true when both succeeded.
    bool Prepare() {
        const Net::HttpResponse admin = SendAs("", "", "PUT", std::string("/_config/admins/") + ADMIN,
                                               std::string("\"") + ADMIN_PASSWORD + "\"");
        return admin.ok() && RunSetup() == 0;
    }
    // Runs scripts/backend-setup.sh against the server with the admin in the environment; its exit status
    // (-1 when it did not end normally). What it printed is in SetupOutput().
    int RunSetup() const {
        const std::string script = std::string(BRANNOK_SOURCE_DIR) + "/scripts/backend-setup.sh";
        const std::string output = (_scratch.Path() / "setup.txt").string();
        const pid_t pid = fork();
        if (pid == 0) {
            const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            setenv("COUCHDB_USER", ADMIN, 1);
            setenv("COUCHDB_PASSWORD", ADMIN_PASSWORD, 1);
            execl("/bin/bash", "bash", script.c_str(), Url().c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Everything the setup script printed so far.
    std::string SetupOutput() const {
        std::ifstream in(_scratch.Path() / "setup.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    static int FreePort() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        close(fd);
        return ntohs(address.sin_port);
    }

    void Start() {
        if (!std::filesystem::exists(Binary())) {
            return;
        }
        const std::string binary = Binary().string();
        const std::string port = std::to_string(_port);
        const std::string folder = _scratch.Path().string();
        _pid = fork();
        if (_pid == 0) {
            // The server writes log.txt and config.json into its working folder.
            if (chdir(folder.c_str()) != 0) {
                _exit(127);
            }
            const int log = open("output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            execl(binary.c_str(), binary.c_str(), "--in-memory", "--host", "127.0.0.1", "--port",
                  port.c_str(), "-n", static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (_pid > 0 && std::chrono::steady_clock::now() < deadline) {
            if (SendAs("", "", "GET", "/").ok()) {
                _ready = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    TempDir _scratch;
    int _port;
    pid_t _pid = -1;
    bool _ready = false;
};

// A test against a prepared pouchdb-server (the peer is started, given its admin and set up by
// scripts/backend-setup.sh before each test, and stopped after it).
class PreparedPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(PouchDbPeer::Binary()))
            << "pouchdb-server is missing: run scripts/setup.sh --test-peers";
        ASSERT_TRUE(peer.Ready()) << "pouchdb-server did not answer";
        ASSERT_TRUE(peer.Prepare()) << peer.SetupOutput();
    }

    PouchDbPeer peer;
};

} // namespace Brannok::Testing
