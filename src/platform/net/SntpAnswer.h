#pragma once

#include <string>

namespace Net {

// The outcome of asking a list of NTP servers for the time.
struct SntpAnswer {
    // True when a server's reply passed every check.
    bool ok = false;
    // The server's Unix time (with its fraction) at the moment its reply arrived.
    double unixTime = 0;
    // The server that answered, as the setting names it.
    std::string server;
    // Seconds the exchange took on the network, the server's own holding time left out.
    double roundTrip = 0;
    // Without an answer: what went wrong with each server asked, in order.
    std::string error;
};

} // namespace Net
