/*
 * Checks the pure parts of SNTP without a network: building a request, judging a reply, turning
 * timestamps into Unix time and parsing server names. The reply tests start from one good packet,
 * and each table row alters it to trip a single check, so a failure points at that check. Parsing
 * is tested in the same table style, with a null host marking text that must be refused.
 */
#include "platform/net/SntpPacket.h"

#include <gtest/gtest.h>

#include "platform/net/SntpServer.h"

namespace Net {
namespace {

// Its eight bytes all differ, so a swapped or shifted byte cannot go unnoticed.
constexpr std::uint64_t NONCE = 0x0123456789abcdefULL;
// 2023-11-14 22:13:20 UTC as an NTP timestamp, and the same plus half a second.
constexpr std::uint64_t T = (1700000000ULL + SntpPacket::UNIX_EPOCH) << 32;
// The low 32 bits are a binary fraction of a second: 0x80000000 / 2^32 = 0.5.
constexpr std::uint64_t T_HALF = T | 0x80000000ULL;

// Writes the value with its highest byte first, as NTP sends it: the shift runs from 56 at i = 0
// down to 0 at i = 7. The caller must keep at + 8 within the 48 bytes.
void Put(std::array<std::uint8_t, 48>& p, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i) {
        p[at + i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
    }
}

// A good server reply to the NONCE request; each case changes one thing.
std::array<std::uint8_t, 48> Reply() {
    std::array<std::uint8_t, 48> p{};
    p[0] = (0 << 6) | (4 << 3) | 4; // no leap warning, version 4, server
    p[1] = 2;                       // stratum
    // Offsets 24, 32 and 40 hold the originate, receive and transmit times. The last two differ on
    // purpose, so that reading the wrong one fails the transmit check in the table test.
    Put(p, 24, NONCE);
    Put(p, 32, T);
    Put(p, 40, T_HALF);
    return p;
}

TEST(SntpPacketTest, TheRequestIsAVersion4ClientPacketCarryingTheNonce) {
    const auto request = SntpPacket::Request(NONCE);
    EXPECT_EQ(request[0], (4 << 3) | 3);
    std::uint64_t sent = 0;
    // Puts the eight transmit bytes together again, highest first, which is the reverse of Put.
    for (std::size_t i = 40; i < 48; ++i) {
        sent = (sent << 8) | request[i];
    }
    EXPECT_EQ(sent, NONCE);
    for (std::size_t i = 1; i < 40; ++i) {
        EXPECT_EQ(request[i], 0) << i; // nothing that tells the device's clock
    }
}

TEST(SntpPacketTest, OnlyAReplyPassingEveryCheckIsBelieved) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(std::array<std::uint8_t, 48>&);
        const char* reason; // empty: accepted
        const char* kiss;
        // True for a reply that belongs to some other request. A client can skip such a packet and
        // go on waiting, where other refusals end the attempt.
        bool stray;
    };
    const Case cases[] = {
        {"a good reply", [](auto&) {}, "", "", false},
        {"version 3", [](auto& p) { p[0] = (3 << 3) | 4; }, "", "", false},
        {"mode 3 (a client)", [](auto& p) { p[0] = (4 << 3) | 3; }, "mode is 3", "", false},
        {"version 2", [](auto& p) { p[0] = (2 << 3) | 4; }, "version is 2", "", false},
        {"another request's reply", [](auto& p) { p[24] ^= 1; }, "does not echo", "", true},
        {"kiss-of-death DENY",
         [](auto& p) {
             // Stratum 0 marks a kiss-of-death, and the four bytes from offset 12 then carry its
             // code.
             p[1] = 0;
             p[12] = 'D', p[13] = 'E', p[14] = 'N', p[15] = 'Y';
         },
         "kiss-of-death (DENY)", "DENY", false},
        {"kiss-of-death with a binary code",
         [](auto& p) {
             // The code bytes become 01 00 00 00, which are not printable, so the code is expected
             // as hexadecimal text instead of raw characters.
             p[1] = 0;
             p[12] = 1;
         },
         "kiss-of-death (0x01000000)", "0x01000000", false},
        {"stratum 16", [](auto& p) { p[1] = 16; }, "not synchronised (stratum 16)", "", false},
        {"leap alarm", [](auto& p) { p[0] |= 3 << 6; }, "leap indicator 3", "", false},
        {"zero transmit time", [](auto& p) { Put(p, 40, 0); }, "transmit timestamp is zero", "", false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one change from leaking into the next.
        auto packet = Reply();
        c.change(packet);
        SntpPacket::Refusal refusal;
        const auto reply = SntpPacket::Read(packet.data(), packet.size(), NONCE, refusal);
        if (*c.reason == '\0') {
            ASSERT_TRUE(reply) << c.name << ": " << refusal.reason;
            EXPECT_EQ(reply->transmit, T_HALF);
            continue;
        }
        EXPECT_FALSE(reply) << c.name;
        // Only a fragment of the reason is compared, so the wording around it may change freely.
        EXPECT_NE(refusal.reason.find(c.reason), std::string::npos) << c.name << ": " << refusal.reason;
        EXPECT_EQ(refusal.kissCode, c.kiss) << c.name;
        EXPECT_EQ(refusal.stray, c.stray) << c.name;
    }
    const auto packet = Reply();
    SntpPacket::Refusal refusal;
    // The buffer really holds 48 good bytes; only the stated length is one short, so the length
    // check alone can refuse it.
    EXPECT_FALSE(SntpPacket::Read(packet.data(), 47, NONCE, refusal));
    EXPECT_NE(refusal.reason.find("47 bytes"), std::string::npos);
}

TEST(SntpPacketTest, TimesFollowTheEraRuleAndHalfTheNetworkRoundTrip) {
    EXPECT_DOUBLE_EQ(SntpPacket::UnixSeconds(T_HALF), 1700000000.5);
    // Seconds with the top bit set count from 1900. The smallest such value gives -61505152, a
    // moment in January 1968, so times before 1970 come out negative.
    EXPECT_DOUBLE_EQ(SntpPacket::UnixSeconds(0x80000000ULL << 32), 2147483648.0 - 2208988800.0);
    // Seconds with the top bit clear lie after February 2036.
    EXPECT_DOUBLE_EQ(SntpPacket::UnixSeconds(1ULL << 32), 4294967297.0 - 2208988800.0);

    SntpPacket::Reply reply;
    reply.receive = T;
    reply.transmit = T_HALF; // the server held the request for half a second
    // 0.7 s in all, 0.5 of them at the server: 0.1 s each way.
    EXPECT_NEAR(SntpPacket::TimeAtArrival(reply, 0.7), 1700000000.6, 1e-6);
    // A round trip shorter than the holding time (clock steps) adds nothing.
    EXPECT_NEAR(SntpPacket::TimeAtArrival(reply, 0.2), 1700000000.5, 1e-6);
}

TEST(SntpServerTest, ReadsHostsPortsAndBracketedAddresses) {
    struct Case {
        const char* text;
        const char* host; // null: refused
        int port;
    };
    // A missing port becomes 123. An IPv6 address needs brackets only when a port follows, since
    // its own colons would be ambiguous. The refused ports include both neighbours of the valid
    // range, 0 and 65536.
    const Case cases[] = {
        {"pool.ntp.org", "pool.ntp.org", 123},
        {"127.0.0.1:5123", "127.0.0.1", 5123},
        {"[::1]:5123", "::1", 5123},
        {"[::1]", "::1", 123},
        {"::1", "::1", 123},
        {"", nullptr, 0},
        {"host:", nullptr, 0},
        {"host:0", nullptr, 0},
        {"host:65536", nullptr, 0},
        {"host:12x", nullptr, 0},
        {"two words", nullptr, 0},
        {"[::1", nullptr, 0},
        {"[::1]x", nullptr, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto server = SntpServer::Parse(c.text, error);
        if (c.host == nullptr) {
            EXPECT_FALSE(server) << c.text;
            // The message must quote the refused text exactly, even when it is empty.
            EXPECT_NE(error.find(std::string("\"") + c.text + "\""), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(server) << c.text << ": " << error;
        EXPECT_EQ(server->host, c.host);
        EXPECT_EQ(server->port, c.port);
        // Writing a server out and reading it back must give the same text, which for IPv6 works
        // only if ToText produces a form that Parse accepts.
        EXPECT_EQ(SntpServer::Parse(server->ToText(), error)->ToText(), server->ToText());
    }
}

} // namespace
} // namespace Net
