/*
 * Exercises the HTTP client without a runtime, against a loopback server, so callbacks are
 * delivered only when the test polls. A helper turns the callback interface into a blocking call,
 * which most tests use to compare status, body and error. The last test never polls, because it
 * checks what happens to requests still pending when the client is destroyed.
 */
#ifdef BRANNOK_HAVE_HTTPLIB

#include "platform/net/HttpClient.h"

#include <chrono>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/HttpTestServer.h"

using Net::HttpClient;
using Net::HttpResponse;

namespace {

// Polls the client on this thread until the response arrives or five seconds pass.
std::optional<HttpResponse> GetAndWait(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> result;
    const auto caller = std::this_thread::get_id();
    // Only stores the response; it runs inside Poll in the loop below, which then ends.
    client.Get(url, [&](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller) << "callbacks run on the polling thread";
        result = response;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Empty if the deadline passed, so callers assert on it before reading fields.
    return result;
}

// A loopback port nobody listens on: bound once to learn a free number, then released.
int RefusedPort() {
    // The port in the address stays zero, which asks the system to choose a free one, and
    // getsockname reads the choice back in network byte order. The socket never listens, so a
    // connection to that port is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

} // namespace

TEST(HttpClient, ReportsStatusBodyAndErrorForEachOutcome) {
    NetTest::HttpTestServer server;
    HttpClient client;

    const auto ok = GetAndWait(client, server.Url("/ok"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "hello");
    EXPECT_EQ(ok->error, "");
    EXPECT_TRUE(ok->ok());

    const auto missing = GetAndWait(client, server.Url("/missing"));
    ASSERT_TRUE(missing);
    // An HTTP error status is still a completed exchange: the body is delivered and error stays
    // empty, but ok() is false.
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "nope");
    EXPECT_EQ(missing->error, "");
    EXPECT_FALSE(missing->ok());

    const auto refused = GetAndWait(client, "http://127.0.0.1:" + std::to_string(RefusedPort()) + "/ok");
    ASSERT_TRUE(refused);
    // Status 0 means no HTTP answer arrived, and error then tells why.
    EXPECT_EQ(refused->status, 0);
    EXPECT_NE(refused->error.find("Couldn't connect to server"), std::string::npos) << refused->error;
    EXPECT_FALSE(refused->ok());
    EXPECT_EQ(client.InFlight(), 0);
}

TEST(HttpClient, RefusesAddressesThatAreNotWeb) {
    HttpClient client;
    // The list covers two other schemes, an empty host, a space in the host and a missing scheme.
    // A refusal also arrives through the callback, like a finished request.
    for (const char* url :
         {"file:///etc/passwd", "ftp://example.org/x", "http://", "http://a b", "localhost/x"}) {
        const auto response = GetAndWait(client, url);
        ASSERT_TRUE(response) << url;
        EXPECT_EQ(response->status, 0);
        EXPECT_NE(response->error.find("only http and https"), std::string::npos) << url;
    }
}

TEST(HttpClient, TotalTimeoutEndsASlowRequest) {
    NetTest::HttpTestServer server;
    HttpClient::Options options;
    // Far below the five seconds for which the server holds "/slow", so the client's limit ends
    // the request first.
    options.totalTimeout = std::chrono::milliseconds(200);
    HttpClient client(nullptr, options);
    const auto response = GetAndWait(client, server.Url("/slow"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 0);
    EXPECT_NE(response->error.find("Timeout"), std::string::npos) << response->error;
}

TEST(HttpClient, DestroyingTheClientAbortsTheTransferWithoutCallingBack) {
    NetTest::HttpTestServer server;
    // Declared outside the inner scope because the callbacks refer to it and it is read after the
    // client is gone.
    bool called = false;
    {
        HttpClient client;
        client.Get(server.Url("/slow"), [&](const HttpResponse&) { called = true; });
        client.Get(server.Url("/ok"), [&](const HttpResponse&) { called = true; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Waits until the server is handling "/slow", so the client is destroyed in the middle of
        // a transfer. "/ok" may have finished by then, but without a Poll its callback must be
        // dropped too.
        while (!server.slowStarted && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(server.slowStarted);
    }
    EXPECT_FALSE(called);
}

#endif
