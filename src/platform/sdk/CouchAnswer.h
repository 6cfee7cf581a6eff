#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/HttpResponse.h"

namespace Sdk {

// Reading a CouchDB-compatible server's answers without trusting them: every member is checked for its
// type before it is used, so an answer of the wrong shape is a failed answer with a reason, never an
// exception.
class CouchAnswer {
public:
    using Json = nlohmann::json;

    // The answer's body as a JSON object; nothing when it is anything else.
    static std::optional<Json> Object(const Net::HttpResponse& response);
    // The member as a string; nothing when it is absent or of another type.
    static std::optional<std::string> String(const Json& object, const char* key);
    // The member as a whole number within [low, high]; nothing when absent, of another type (a float, a
    // string) or out of range.
    static std::optional<std::int64_t> Integer(const Json& object, const char* key, std::int64_t low,
                                               std::int64_t high);
    // The failure as one short line: the transport error, or "HTTP <status>" with the server's reason.
    static std::string Describe(const Net::HttpResponse& response);
    // True when trying the same request again later may succeed: no answer at all (a cut-off, too large
    // answer excepted), a timeout or rate limit (408, 429), a conflict (409) or a server error (5xx).
    static bool IsTransient(const Net::HttpResponse& response);
};

} // namespace Sdk
