/*
 * Sends one request through a client tied to a runtime and checks that the callback is delivered
 * while the runtime advances frames, on the thread that advances them. The client's own Poll must
 * then have nothing to deliver.
 */
#ifdef BRANNOK_HAVE_HTTPLIB

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTestServer.h"

TEST(HttpClientRuntime, CallbackArrivesThroughTheRuntimeOnItsThread) {
    NetTest::HttpTestServer server;
    Engine::Runtime runtime(true);
    Net::HttpClient client(&runtime);
    std::optional<Net::HttpResponse> result;
    const auto mainThread = std::this_thread::get_id();
    client.Get(server.Url("/ok"), [&](const Net::HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        result = response;
    });
    EXPECT_EQ(client.Poll(), 0) << "with a runtime, Poll has nothing to hand over";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Frames are advanced until the callback sets the result; the deadline turns a lost callback
    // into a failure instead of a hang.
    while (!result && std::chrono::steady_clock::now() < deadline) {
        runtime.AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "hello");
}

#endif
