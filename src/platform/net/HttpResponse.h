#pragma once

#include <string>

namespace Net {

// The outcome of one HTTP request as the caller sees it on the main thread.
struct HttpResponse {
    // The HTTP status code; 0 when no response arrived.
    int status = 0;
    // The response body (also for error statuses such as 404).
    std::string body;
    // The transport error text; empty when a response arrived.
    std::string error;
    // The answer was cut off because its body passed the request's size limit (error says so).
    bool tooLarge = false;

    // True for a transport success with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

} // namespace Net
