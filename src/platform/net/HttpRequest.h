#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Net {

// One HTTP request as the game describes it: method, address, headers, body and optional basic-auth
// credentials (sent only in the Authorization header, never part of the address or a log line).
struct HttpRequest {
    // "GET", "PUT", "POST" ...
    std::string method = "GET";
    // The http(s) address.
    std::string url;
    // Extra header lines as name and value.
    std::vector<std::pair<std::string, std::string>> headers;
    // The body sent with PUT and POST.
    std::string body;
    // Basic-auth user name; no authentication when empty.
    std::string user;
    // Basic-auth password.
    std::string password;

    // A GET of the address.
    static HttpRequest Get(std::string url);
    // A request of the method carrying a JSON body (with its Content-Type header).
    static HttpRequest Json(std::string method, std::string url, std::string body);
};

} // namespace Net
