#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Net {

// One blocking HTTP transfer on libcurl, for worker threads: only http(s) addresses, redirects only to
// http(s) (none for a request with credentials), both time limits and the body size limit enforced while
// the answer arrives, so a huge or endless answer costs at most the limit in memory. A refused, cut-off
// or timed-out transfer comes back with its error text.
class HttpTransfer {
public:
    // The body size limit of a request that sets none: room for the largest saved game as JSON.
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 32 * 1024 * 1024;

    // Limits of one transfer.
    struct Limits {
        // Longest wait for the connection to open.
        std::chrono::milliseconds connectTimeout{5000};
        // Longest time for the whole transfer.
        std::chrono::milliseconds totalTimeout{10000};
        // Largest answer body, in bytes; a request may ask for less.
        std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    };

    // Performs the request and waits for its outcome; a set stop flag aborts it.
    static HttpResponse Perform(const HttpRequest& request, const Limits& limits,
                                const std::atomic<bool>* stop = nullptr);
    // The body limit that applies to the request under the limits.
    static std::size_t BodyLimit(const HttpRequest& request, const Limits& limits);
};

} // namespace Net
