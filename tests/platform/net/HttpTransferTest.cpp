/*
 * Checks the rules an HTTP transfer keeps: which hosts may receive secrets, when a request is
 * refused before anything is sent, and how an oversized answer is cut off. The URL rules are
 * tested on plain strings, and the refusal against an address where nothing answers. The size
 * limit needs a real peer, so that test runs against a loopback server on its own thread and
 * exists only when httplib is available.
 */
#include "platform/net/HttpTransfer.h"

#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#ifdef BRANNOK_HAVE_HTTPLIB
#include <httplib.h>
#endif

#include "platform/net/WebUrl.h"

namespace {

TEST(WebUrl, KnowsTheHostAndWhetherASecretMayGoThere) {
    struct Case {
        const char* url;
        const char* host;
        bool loopback;
        bool safeForSecrets;
    };
    const Case cases[] = {
        {"http://127.0.0.1:5984/users", "127.0.0.1", true, true},
        {"http://127.10.0.3", "127.10.0.3", true, true},
        {"http://LOCALHOST:80/", "localhost", true, true},
        {"http://[::1]:5984/x", "::1", true, true},
        {"http://127.0.0.1.example.org/", "127.0.0.1.example.org", false, false},
        {"http://user@127.0.0.1/", "127.0.0.1", true, true},
        {"http://127.0.0.1@example.org/", "example.org", false, false},
        {"http://10.0.0.5:5984", "10.0.0.5", false, false},
        {"http://example.org?x=127.0.0.1", "example.org", false, false},
        {"https://couch.example.org:6984/", "couch.example.org", false, true},
        {"ftp://127.0.0.1/", "", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Net::WebUrl::Host(c.url), c.host) << c.url;
        EXPECT_EQ(Net::WebUrl::IsLoopback(c.url), c.loopback) << c.url;
        EXPECT_EQ(Net::WebUrl::CarriesSecretsSafely(c.url), c.safeForSecrets) << c.url;
    }
}

TEST(HttpTransfer, CredentialsAreNotSentOverPlainHttpToAnotherMachine) {
    // 192.0.2.1 is a documentation address: nothing answers there, so a refusal proves no attempt was made.
    Net::HttpRequest withUser = Net::HttpRequest::Get("http://192.0.2.1:5984/_session");
    withUser.user = "player";
    withUser.password = "secret-password";
    Net::HttpRequest secretBody = Net::HttpRequest::Json("PUT", "http://192.0.2.1:5984/_users/x", "{}");
    secretBody.secretBody = true;
    // Kept short for the last request below, which really does try the silent address.
    const Net::HttpTransfer::Limits limits{std::chrono::milliseconds(200), std::chrono::milliseconds(400)};
    // Two separate triggers are covered: a user with a password, and a body marked as secret.
    for (const Net::HttpRequest& request : {withUser, secretBody}) {
        const Net::HttpResponse response = Net::HttpTransfer::Perform(request, limits);
        EXPECT_EQ(response.status, 0);
        // The message names the scheme and host only, leaving out port, path and credentials.
        EXPECT_EQ(response.error,
                  "credentials are sent only over https or to this machine, not to http://192.0.2.1");
    }
    Net::HttpRequest allowed = withUser;
    allowed.allowInsecureSecrets = true;
    const Net::HttpResponse attempted = Net::HttpTransfer::Perform(allowed, limits);
    // The attempt may fail in whatever way the network dictates, so only the refusal's wording is
    // ruled out.
    EXPECT_EQ(attempted.error.find("credentials are sent only"), std::string::npos) << attempted.error;
}

#ifdef BRANNOK_HAVE_HTTPLIB

// A loopback server whose "/endless" streams up to a gigabyte of 'x' without announcing its length,
// "/announced" announces a gigabyte, and "/exact" answers exactly 1000 bytes; it counts what it sent.
class BigBodyServer {
public:
    BigBodyServer() {
        _server.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "text/plain", [this](std::size_t, httplib::DataSink& sink) { return Stream(sink); });
        });
        _server.Get("/announced", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(
                GIGABYTE, "text/plain",
                [this](std::size_t, std::size_t, httplib::DataSink& sink) { return Stream(sink); });
        });
        _server.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'x'), "text/plain");
        });
        // Binding happens before the thread starts, so the port is known and Url() is usable once
        // the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~BigBodyServer() {
        // The thread sits in listen_after_bind() until the server is stopped, so joining first
        // would wait forever.
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    // Counts only what went through Stream(), so the "/exact" answers are not included.
    std::size_t Sent() const { return _sent; }

    static constexpr std::size_t GIGABYTE = std::size_t{1} << 30;

private:
    // Sends one chunk per call, and returning false ends the transfer. The total is never reset,
    // so the gigabyte is shared by all requests to this server: 16384 chunks of 64 KiB.
    bool Stream(httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, 'x');
        if (_sent >= GIGABYTE || !sink.write(chunk.data(), chunk.size())) {
            return false; // the client went away (or the gigabyte is out)
        }
        // Added only after a successful write, so a chunk the client refused is not counted.
        _sent += chunk.size();
        return true;
    }

    httplib::Server _server;
    std::thread _thread;
    // Atomic because the server's threads add to it while the test's thread reads it.
    std::atomic<std::size_t> _sent{0};
    int _port = 0;
};

TEST(HttpTransfer, AnAnswerPastItsLimitIsRefusedWhileItArrives) {
    // One server serves all cases, so the total checked at the end adds up every streamed answer.
    BigBodyServer server;
    struct Case {
        const char* path;
        std::size_t requestLimit; // 0: the default limit
        bool accepted;
    };
    // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999. "/endless" gives no length
    // in advance, so it can only be caught by counting what arrives, while "/announced" states its
    // size up front.
    const Case cases[] = {
        {"/exact", 1000, true},
        {"/exact", 999, false},
        {"/endless", 1024 * 1024, false},
        {"/endless", 0, false},
        {"/announced", 1024 * 1024, false},
    };
    const Net::HttpTransfer::Limits limits{std::chrono::milliseconds(2000), std::chrono::milliseconds(20000)};
    for (const Case& c : cases) {
        Net::HttpRequest request = Net::HttpRequest::Get(server.Url(c.path));
        request.maxBodyBytes = c.requestLimit;
        const Net::HttpResponse response = Net::HttpTransfer::Perform(request, limits);
        // Resolves a request limit of 0 to the default, so the number expected in the message is
        // right for that case too.
        const std::size_t limit = Net::HttpTransfer::BodyLimit(request, limits);
        EXPECT_EQ(response.ok(), c.accepted) << c.path << " " << c.requestLimit << ": " << response.error;
        if (c.accepted) {
            EXPECT_EQ(response.body.size(), 1000u);
            continue;
        }
        EXPECT_TRUE(response.tooLarge) << c.path;
        EXPECT_EQ(response.error, "the answer is larger than " + std::to_string(limit) + " bytes");
        // The part received before the limit was hit is not handed to the caller.
        EXPECT_TRUE(response.body.empty());
    }
    // The gigabyte was never received: the transfers stopped at their limits (plus what the sockets held).
    EXPECT_LT(server.Sent(), 2 * Net::HttpTransfer::DEFAULT_MAX_BODY_BYTES);
}

#endif

} // namespace
