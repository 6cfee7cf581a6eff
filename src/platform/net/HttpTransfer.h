#pragma once

#include <atomic>
#include <chrono>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Net {

// One blocking HTTP transfer on libcurl, for worker threads: only http(s) addresses, redirects only to
// http(s), both limits enforced. A refused or timed-out transfer comes back with its error text.
class HttpTransfer {
public:
    // Limits of one transfer.
    struct Limits {
        // Longest wait for the connection to open.
        std::chrono::milliseconds connectTimeout{5000};
        // Longest time for the whole transfer.
        std::chrono::milliseconds totalTimeout{10000};
    };

    // Performs the request and waits for its outcome; a set stop flag aborts it.
    static HttpResponse Perform(const HttpRequest& request, const Limits& limits,
                                const std::atomic<bool>* stop = nullptr);
};

} // namespace Net
