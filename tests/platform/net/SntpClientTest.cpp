/*
 * Checks an SNTP client end to end over loopback UDP, both against chronyd processes and against a
 * scripted responder that sends replies no real server would. The tests go through Ask, which
 * starts a query, pumps the client by hand and returns a copy of the answer. The chronyd tests
 * skip themselves when a needed program is missing; the responder test needs nothing installed.
 * ReplyTo echoes bytes of the request, so a reply can be built only once the request has arrived.
 */
#include "platform/net/SntpClient.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/net/SntpPacket.h"
#include "platform/net/UdpResponder.h"
#include "services/ChronyPeer.h"

namespace Net {
namespace {

using Brannok::Testing::ChronyPeer;
using Net::Testing::UdpResponder;

SntpServer Loopback(int port) {
    return SntpServer{"127.0.0.1", port};
}

// Runs one query without a runtime and waits (at most 20 s) for its answer.
SntpAnswer Ask(SntpClient& client, std::vector<SntpServer> servers) {
    SntpAnswer answer;
    bool done = false;
    client.Query(std::move(servers), [&](const SntpAnswer& a) {
        // The answer is copied out because the reference is only promised for the length of the
        // callback. The plain bool beside it is enough only while the callback runs on this
        // thread.
        answer = a;
        done = true;
    });
    for (int i = 0; i < 2000 && !done; ++i) {
        // With no runtime to drive the client, the query moves on only through these calls.
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // ASSERT_TRUE would not compile here, since it returns without a value. After a timeout the
    // caller gets a default-constructed answer along with this failure.
    EXPECT_TRUE(done);
    return answer;
}

double WallClockNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A reply to the request in `request` built by the function from a good one.
std::vector<std::uint8_t> ReplyTo(const std::vector<std::uint8_t>& request, int stratum, const char* kiss) {
    std::vector<std::uint8_t> reply(SntpPacket::SIZE, 0);
    // Version 4 in bits 3 to 5 and mode 4 (server) in the low three bits: 32 + 4 = 36. The leap
    // bits stay 0.
    reply[0] = (4 << 3) | 4;
    reply[1] = static_cast<std::uint8_t>(stratum);
    // Without a kiss code, bytes 12 to 15 stay zero. A code must have at least four characters, as
    // four are read.
    for (int i = 0; i < 4 && kiss != nullptr; ++i) {
        reply[12 + i] = static_cast<std::uint8_t>(kiss[i]);
    }
    std::copy(request.begin() + 40, request.begin() + 48,
              reply.begin() + 24); // originate = request's transmit
    // The sum, 3908988800, still fits the 32-bit seconds field of an NTP timestamp.
    const std::uint64_t seconds = 1700000000ULL + SntpPacket::UNIX_EPOCH;
    // The receive (32) and transmit (40) times get equal seconds and zero fractions, so the server
    // seems to have held the request for no time at all.
    for (int at : {32, 40}) {
        for (int i = 0; i < 4; ++i) {
            reply[at + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        }
    }
    return reply;
}

TEST(SntpClientTest, AChronyServerOnLoopbackAnswersWithItsTime) {
    ChronyPeer chrony;
    if (!ChronyPeer::Installed()) {
        GTEST_SKIP() << "chronyd is not installed (scripts/setup.sh --test-peers installs it)";
    }
    ASSERT_TRUE(chrony.Ready()) << chrony.Output();
    SntpClient client;
    const SntpAnswer answer = Ask(client, {Loopback(chrony.Port())});
    ASSERT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.server, chrony.Server());
    EXPECT_NEAR(answer.unixTime, WallClockNow(), 2.0); // chrony serves this machine's clock
    EXPECT_GE(answer.roundTrip, 0.0);
    EXPECT_LT(answer.roundTrip, 1.0);
}

TEST(SntpClientTest, ServersAreTriedInTurnPastOnesThatRefuseOrNeverAnswer) {
    ChronyPeer good;
    ChronyPeer silent(ChronyPeer::Options{false, ""});
    if (!ChronyPeer::Installed()) {
        GTEST_SKIP() << "chronyd is not installed (scripts/setup.sh --test-peers installs it)";
    }
    ASSERT_TRUE(good.Ready()) << good.Output();
    ASSERT_TRUE(silent.Ready()) << silent.Output();
    // The short limit keeps the wait for the silent server brief, and the same 300 ms shows up in
    // the error text expected below.
    SntpClient client(nullptr, SntpClient::Options{std::chrono::milliseconds(300)});
    const int closed = ChronyPeer::FreeUdpPort();

    // When every server fails, the error lists one reason per server, in the order asked and
    // joined by "; ".
    const SntpAnswer none = Ask(client, {Loopback(closed), Loopback(silent.Port())});
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.error, "127.0.0.1:" + std::to_string(closed) + ": nothing answers on that port; " +
                              silent.Server() + ": no answer in 300 ms");

    // The same client is used again, so the failures of the first query must not keep a later one
    // from reaching the third server.
    const SntpAnswer answer = Ask(client, {Loopback(closed), Loopback(silent.Port()), Loopback(good.Port())});
    ASSERT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.server, good.Server());
    EXPECT_NEAR(answer.unixTime, WallClockNow(), 2.0);
}

TEST(SntpClientTest, AServerWhoseClockIsFarInThePastIsReadAsItAnswers) {
    // The leading @ makes faketime start the clock at this moment and let it run on. That is why
    // the answer below may lie up to 30 s from 978307200, which is 2001-01-01 00:00:00 UTC.
    const ChronyPeer::Options past{true, "@2001-01-01 00:00:00"};
    if (!ChronyPeer::Installed(past)) {
        GTEST_SKIP() << "chronyd or faketime is not installed (scripts/setup.sh --test-peers installs them)";
    }
    ChronyPeer chrony(past);
    ASSERT_TRUE(chrony.Ready()) << chrony.Output();
    SntpClient client;
    const SntpAnswer answer = Ask(client, {Loopback(chrony.Port())});
    ASSERT_TRUE(answer.ok) << answer.error;
    // Whether such a time is believed is the trusted clock's to judge (it is not).
    EXPECT_NEAR(answer.unixTime, 978307200.0, 30.0);
}

TEST(SntpClientTest, GarbageIsRefusedAStrayReplyIsSkippedAndAKissOfDeathIsHeeded) {
    // Atomic because the responder's thread reads it while the test changes it. It is declared
    // before the responder so that it outlives that thread, which is joined in the responder's
    // destructor.
    std::atomic<int> stage{0}; // what the responder sends, per test step
    UdpResponder responder(
        [&](const std::vector<std::uint8_t>& request) -> std::vector<std::vector<std::uint8_t>> {
            switch (stage) {
            case 0:
                return {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
            case 1: {
                auto stray = ReplyTo(request, 2, nullptr);
                // Spoils the first byte of the originate timestamp, so this packet no longer
                // echoes the request. It is sent ahead of the good one: a client that gave up on
                // the first packet would fail this step.
                stray[24] ^= 0xff;
                return {stray, ReplyTo(request, 2, nullptr)};
            }
            case 2:
                return {ReplyTo(request, 0, "RATE")};
            default:
                return {ReplyTo(request, 0, "DENY")};
            }
        });
    SntpClient client(nullptr, SntpClient::Options{std::chrono::milliseconds(500)});
    const SntpServer server = Loopback(responder.Port());
    const std::string name = server.ToText();

    SntpAnswer answer = Ask(client, {server});
    EXPECT_EQ(answer.error, name + ": the reply has 10 bytes, fewer than 48");

    stage = 1;
    answer = Ask(client, {server});
    ASSERT_TRUE(answer.ok) << answer.error;
    EXPECT_NEAR(answer.unixTime, 1700000000.0, 1.0);

    stage = 2;
    answer = Ask(client, {server});
    EXPECT_EQ(answer.error,
              name + ": the server sent a kiss-of-death (RATE): it is not asked again for 16 s");
    // The responder counts a request before it answers, so the count is already settled here. An
    // unchanged count after the next query proves that the client sent nothing, not merely that it
    // reported an error.
    const int asked = responder.Requests();
    answer = Ask(client, {server});
    EXPECT_EQ(answer.error, name + ": not asked yet (it asked this client to slow down)");
    EXPECT_EQ(responder.Requests(), asked);

    stage = 3;
    // A second responder has its own port and so counts as another server. The first is still
    // inside its 16 s pause and would not be asked.
    UdpResponder denying(
        [&](const std::vector<std::uint8_t>& request) -> std::vector<std::vector<std::uint8_t>> {
            return {ReplyTo(request, 0, "DENY")};
        });
    const SntpServer other = Loopback(denying.Port());
    answer = Ask(client, {other});
    EXPECT_EQ(answer.error,
              other.ToText() + ": the server sent a kiss-of-death (DENY): it is not asked again");
    answer = Ask(client, {other});
    EXPECT_EQ(answer.error,
              other.ToText() + ": not asked again (it refused this client with a kiss-of-death)");
    EXPECT_EQ(denying.Requests(), 1);
}

} // namespace
} // namespace Net
