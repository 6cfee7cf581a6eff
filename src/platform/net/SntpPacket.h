#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Net {

// The 48-byte message of the Simple Network Time Protocol (RFC 4330, version 4), for a unicast client:
// the request it sends and the checks a server's reply must pass before its time is believed. Times are
// NTP timestamps: 32 bits of seconds since 1900 (in the era the RFC's rule picks) and 32 bits of fraction.
class SntpPacket {
public:
    // Bytes of a message without extension fields or authenticator.
    static constexpr std::size_t SIZE = 48;
    // Seconds from the NTP epoch (1900) to the Unix epoch (1970).
    static constexpr std::int64_t UNIX_EPOCH = 2208988800;

    // A reply that passed every check.
    struct Reply {
        int stratum = 0;
        // When the request reached the server and when the reply left it (NTP timestamps).
        std::uint64_t receive = 0;
        std::uint64_t transmit = 0;
    };

    // Why a reply was refused; a kiss-of-death also names its code.
    struct Refusal {
        std::string reason;
        // "DENY", "RSTR", "RATE" ... for a kiss-of-death (stratum 0), empty otherwise.
        std::string kissCode;
        // True when the packet answers some other request (a late or forged reply): keep waiting.
        bool stray = false;
    };

    // A client request (leap 0, version 4, mode 3) whose transmit timestamp is `nonce`: the server echoes
    // it as the reply's originate timestamp, which ties the reply to this request.
    static std::array<std::uint8_t, SIZE> Request(std::uint64_t nonce);
    // Checks a reply to the request made with `nonce`: at least 48 bytes, mode 4 (server), version 3 or
    // 4, no alarm (leap 3), stratum 1 to 15 (0 is a kiss-of-death), the originate timestamp equal to the
    // nonce and a non-zero transmit timestamp. Nothing, with the refusal, otherwise.
    static std::optional<Reply> Read(const std::uint8_t* data, std::size_t size, std::uint64_t nonce,
                                     Refusal& refusal);
    // The Unix time of an NTP timestamp, with its fraction: seconds with the top bit set are 1968-2036,
    // the others 2036-2104 (the RFC's era rule).
    static double UnixSeconds(std::uint64_t timestamp);
    // The server's time at the moment the reply arrived: its transmit time plus half the round trip
    // spent on the network (the measured round trip less the server's own holding time, never negative).
    static double TimeAtArrival(const Reply& reply, double roundTripSeconds);
};

} // namespace Net
