/*
 * Builds the request bytes, checks reply bytes and converts their timestamps, without any socket
 * or clock of its own. The caller passes the same nonce to Request and to Read, which is how a
 * reply is matched to its request. Read yields either a Reply or a filled Refusal, and a Reply
 * then goes through UnixSeconds or TimeAtArrival to become a Unix time.
 */
#include "platform/net/SntpPacket.h"

#include <algorithm>

namespace Net {

namespace {

constexpr int LEAP_ALARM = 3;
constexpr int MODE_CLIENT = 3;
constexpr int MODE_SERVER = 4;
constexpr int VERSION = 4;
constexpr int MAX_STRATUM = 15;
// This and the next three are byte offsets into the message. A timestamp takes 8 bytes, so the
// last one ends at 48, the message size.
constexpr std::size_t REFERENCE_ID = 12;
constexpr std::size_t ORIGINATE = 24;
constexpr std::size_t RECEIVE = 32;
constexpr std::size_t TRANSMIT = 40;

// Timestamps travel with the highest byte first, so each step shifts the earlier bytes up; this
// works whatever the byte order of the machine.
std::uint64_t ReadTimestamp(const std::uint8_t* data, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        value = (value << 8) | data[at + i];
    }
    return value;
}

// A kiss code is four printable ASCII characters; anything else is shown in hexadecimal.
std::string KissCode(const std::uint8_t* data) {
    std::string code;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint8_t c = data[REFERENCE_ID + i];
        if (c < 0x20 || c > 0x7e) {
            static const char* digits = "0123456789abcdef";
            // One unprintable byte discards the characters gathered so far and shows all four as
            // hex: 0, 0, 0, 1 becomes "0x00000001".
            code.clear();
            for (std::size_t j = 0; j < 4; ++j) {
                code += digits[data[REFERENCE_ID + j] >> 4];
                code += digits[data[REFERENCE_ID + j] & 0xf];
            }
            return "0x" + code;
        }
        code += static_cast<char>(c);
    }
    return code;
}

} // namespace

std::array<std::uint8_t, SntpPacket::SIZE> SntpPacket::Request(std::uint64_t nonce) {
    std::array<std::uint8_t, SIZE> packet{};
    // Leap takes the top two bits, version the next three and mode the last three: 4 << 3 | 3 is
    // 0x23, with leap 0.
    packet[0] = static_cast<std::uint8_t>((VERSION << 3) | MODE_CLIENT);
    for (std::size_t i = 0; i < 8; ++i) {
        packet[TRANSMIT + i] = static_cast<std::uint8_t>(nonce >> (56 - 8 * i));
    }
    return packet;
}

std::optional<SntpPacket::Reply> SntpPacket::Read(const std::uint8_t* data, std::size_t size,
                                                  std::uint64_t nonce, Refusal& refusal) {
    // Has to come first: the reads below reach up to byte 47 without checking the size again.
    if (size < SIZE) {
        refusal = {"the reply has " + std::to_string(size) + " bytes, fewer than " + std::to_string(SIZE),
                   ""};
        return std::nullopt;
    }
    const int leap = data[0] >> 6;
    const int version = (data[0] >> 3) & 7;
    const int mode = data[0] & 7;
    const int stratum = data[1];
    if (mode != MODE_SERVER) {
        refusal = {"the reply's mode is " + std::to_string(mode) + ", not 4 (server)", ""};
        return std::nullopt;
    }
    if (version < 3 || version > VERSION) {
        refusal = {"the reply's version is " + std::to_string(version) + ", not 3 or 4", ""};
        return std::nullopt;
    }
    // Compared before the stratum, so a kiss-of-death that does not echo this request is a stray
    // and cannot get the server banned or paused.
    if (ReadTimestamp(data, ORIGINATE) != nonce) {
        refusal = {"the reply does not echo the request (originate timestamp)", "", true};
        return std::nullopt;
    }
    if (stratum == 0) {
        const std::string code = KissCode(data);
        // The code goes into the readable reason and also separately into kissCode, on which
        // SntpClient acts.
        refusal = {"the server sent a kiss-of-death (" + code + ")", code};
        return std::nullopt;
    }
    if (stratum > MAX_STRATUM) {
        refusal = {"the server is not synchronised (stratum " + std::to_string(stratum) + ")", ""};
        return std::nullopt;
    }
    if (leap == LEAP_ALARM) {
        refusal = {"the server's clock is not synchronised (leap indicator 3)", ""};
        return std::nullopt;
    }
    Reply reply;
    reply.stratum = stratum;
    reply.receive = ReadTimestamp(data, RECEIVE);
    reply.transmit = ReadTimestamp(data, TRANSMIT);
    if (reply.transmit == 0) {
        refusal = {"the reply's transmit timestamp is zero", ""};
        return std::nullopt;
    }
    return reply;
}

double SntpPacket::UnixSeconds(std::uint64_t timestamp) {
    const std::uint32_t seconds = static_cast<std::uint32_t>(timestamp >> 32);
    const double fraction = static_cast<double>(timestamp & 0xffffffffu) / 4294967296.0;
    // Era 0 ends in February 2036; a time with the top bit clear lies after that, in era 1.
    const std::int64_t era = (seconds & 0x80000000u) != 0 ? 0 : (std::int64_t{1} << 32);
    // Computed in signed 64 bits so that adding the era cannot wrap. Seconds 2208988800 have the
    // top bit set and give 0; seconds 0 give 4294967296 - 2208988800 = 2085978496, in 2036.
    return static_cast<double>(static_cast<std::int64_t>(seconds) + era - UNIX_EPOCH) + fraction;
}

double SntpPacket::TimeAtArrival(const Reply& reply, double roundTripSeconds) {
    const double held = UnixSeconds(reply.transmit) - UnixSeconds(reply.receive);
    const double network = std::max(0.0, roundTripSeconds - std::max(0.0, held));
    // Assumes both directions took equally long: with 0.080 s measured and 0.020 s held, 0.030 s
    // is added to the transmit time.
    return UnixSeconds(reply.transmit) + network / 2.0;
}

} // namespace Net
