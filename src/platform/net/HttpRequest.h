#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Net {

// One HTTP request as the game describes it: method, address, headers, body and optional basic-auth
// credentials (sent only in the Authorization header, never part of the address or a log line).
// Credentials, and a body marked secret, go only over https or to this machine unless the request
// explicitly allows plain http.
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
    // The body holds a secret (a password being registered): held to the same rule as credentials.
    bool secretBody = false;
    // Lets credentials and a secret body go over plain http to another machine (an explicit setting).
    bool allowInsecureSecrets = false;
    // Largest answer body accepted, in bytes; 0 keeps the transfer's own limit, and a larger value never
    // raises it.
    std::size_t maxBodyBytes = 0;

    // A GET of the address.
    static HttpRequest Get(std::string url);
    // A request of the method carrying a JSON body (with its Content-Type header).
    static HttpRequest Json(std::string method, std::string url, std::string body);
    // True when the request carries credentials or a secret body.
    bool CarriesSecrets() const { return !user.empty() || secretBody; }
};

} // namespace Net
