/*
 * Turns a server's HTTP answer into checked values, a short failure text and a decision on
 * retrying. Parsing runs without exceptions, and a missing or mistyped member comes back as an
 * empty optional that the caller must test. A transport error takes precedence over the HTTP
 * status both in the text and in the retry decision.
 */
#include "platform/sdk/CouchAnswer.h"

namespace Sdk {

namespace {

// At most `bytes` bytes of the text, never cutting a UTF-8 character in two.
std::string Shortened(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    // The byte at the cut is the first one dropped. If it continues a character, the cut moves
    // back to that character's start: with a two-byte character at 199 and 200, a limit of 200
    // keeps 199 bytes.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
        --bytes;
    }
    return text.substr(0, bytes) + "...";
}

} // namespace

std::optional<CouchAnswer::Json> CouchAnswer::Object(const Net::HttpResponse& response) {
    Json body = Json::parse(response.body, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    return body;
}

std::optional<std::string> CouchAnswer::String(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<std::int64_t> CouchAnswer::Integer(const Json& object, const char* key, std::int64_t low,
                                                 std::int64_t high) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return std::nullopt;
    }
    // The parser stores non-negative numbers as unsigned, so they are compared with the upper
    // bound before the cast; 18446744073709551615 would otherwise turn into -1. The bound itself
    // must not be negative, as it is cast too.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(high) || static_cast<std::int64_t>(value) < low) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(value);
    }
    if (!it->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string CouchAnswer::Describe(const Net::HttpResponse& response) {
    if (!response.error.empty()) {
        return response.error;
    }
    std::string text = "HTTP " + std::to_string(response.status);
    if (const std::optional<Json> body = Object(response)) {
        if (const std::optional<std::string> reason = String(*body, "reason")) {
            // The reason is the server's text: a short piece of it is enough to tell what happened.
            text += ": " + Shortened(*reason, 200);
        }
    }
    return text;
}

bool CouchAnswer::IsTransient(const Net::HttpResponse& response) {
    if (!response.error.empty()) {
        // An answer over the size limit would most likely be as large the next time, so it isn't
        // worth repeating.
        return !response.tooLarge;
    }
    const int status = response.status;
    return status == 408 || status == 409 || status == 429 || status >= 500;
}

} // namespace Sdk
