/*
 * Turns the optional JSON settings file into a Config, or throws an error that names the file.
 * Load begins with the defaults and passes each field's present value to a reader as its fallback,
 * so an absent key leaves the default standing. The readers check a value's type before its form,
 * and failures go through Fail, so a caller gets a complete Config or an exception.
 */
#include "core/Config.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/net/WebUrl.h"
#include "platform/secure/AtomicFile.h"

namespace Brannok {

namespace {

// Callers end a branch or a switch case with this and need no return or break after it. A message
// reads like "config.json: /backendAllowInsecure: expected true or false".
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error(file.string() + ": " + why);
}

std::string ReadString(const nlohmann::json& j, const char* key, const std::filesystem::path& file,
                       const std::string& fallback) {
    const auto it = j.find(key);
    if (it == j.end()) {
        return fallback;
    }
    // A key present with null is not treated as absent: it fails here. Without this check, get
    // would throw the library's own type error, which does not name the file.
    if (!it->is_string()) {
        Fail(file, std::string("/") + key + ": expected a string");
    }
    return it->get<std::string>();
}

bool ReadBool(const nlohmann::json& j, const char* key, const std::filesystem::path& file, bool fallback) {
    const auto it = j.find(key);
    if (it == j.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Fail(file, std::string("/") + key + ": expected true or false");
    }
    return it->get<bool>();
}

// An optional address setting: empty, or an http(s) address.
std::string ReadAddress(const nlohmann::json& j, const char* key, const std::filesystem::path& file,
                        const std::string& fallback) {
    std::string value = ReadString(j, key, file, fallback);
    if (!value.empty() && !Net::WebUrl::IsHttp(value)) {
        Fail(file, std::string("/") + key + ": expected an http:// or https:// address");
    }
    return value;
}

// The NTP servers: a non-empty list of "host" or "host:port" texts.
std::vector<Net::SntpServer> ReadNtpServers(const nlohmann::json& j, const std::filesystem::path& file,
                                            std::vector<Net::SntpServer> fallback) {
    const auto it = j.find("ntpServers");
    if (it == j.end()) {
        return fallback;
    }
    // An empty list is refused, so a successful read of the key gives at least one server. The
    // list replaces the defaults whole; nothing is merged.
    if (!it->is_array() || it->empty()) {
        Fail(file, "/ntpServers: expected a list of at least one \"host\" or \"host:port\"");
    }
    std::vector<Net::SntpServer> servers;
    for (std::size_t i = 0; i < it->size(); ++i) {
        // Places count from zero: a number given as the second entry is reported at /ntpServers/1,
        // and one bad entry rejects the whole list.
        const std::string where = "/ntpServers/" + std::to_string(i);
        if (!(*it)[i].is_string()) {
            Fail(file, where + ": expected a string, \"host\" or \"host:port\"");
        }
        std::string error;
        const auto server = Net::SntpServer::Parse((*it)[i].get<std::string>(), error);
        if (!server) {
            Fail(file, where + ": " + error);
        }
        servers.push_back(*server);
    }
    return servers;
}

} // namespace

std::vector<Net::SntpServer> Config::DefaultNtpServers() {
    return {{"0.pool.ntp.org"}, {"1.pool.ntp.org"}, {"2.pool.ntp.org"}, {"3.pool.ntp.org"}};
}

// Both letter cases pass. An empty key does not, so Load, where an empty key is allowed, tests for
// that before calling this.
bool Config::IsValidAnalyticsKey(const std::string& key) {
    return key.size() == 32 && key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

bool Config::IsValidHash(const std::string& hash) {
    return hash.size() == 36 &&
           hash.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos;
}

Config Config::LoadFor(const std::filesystem::path& dataDir, const std::filesystem::path& configFile) {
    return configFile.empty() ? Load(dataDir / DEFAULT_FILE_NAME) : Load(configFile, true);
}

Config Config::Load(const std::filesystem::path& file, bool required) {
    Config config;
    std::string text, error;
    // Only Read goes on to the parser. A missing optional file returns the defaults, and the other
    // outcomes end in Fail, so no case runs into the next.
    switch (Toolkit::AtomicFile::ReadUpTo(file, MAX_FILE_BYTES, text, error)) {
    case Toolkit::AtomicFile::ReadResult::Read:
        break;
    case Toolkit::AtomicFile::ReadResult::Missing:
        if (!required) {
            return config;
        }
        Fail(file, "no such file");
    case Toolkit::AtomicFile::ReadResult::TooLarge:
        Fail(file, "longer than any settings file (more than " + std::to_string(MAX_FILE_BYTES) + " bytes)");
    default:
        Fail(file, "cannot be read (" + error + ")");
    }
    // The false argument turns parse exceptions off: bad syntax, or an empty file, gives a
    // discarded value and so an error that names the file.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Fail(file, "expected a JSON object");
    }
    config.TimeServiceUrl = ReadAddress(j, "timeServiceUrl", file, config.TimeServiceUrl);
    config.NtpServers = ReadNtpServers(j, file, config.NtpServers);
    config.Hash = ReadString(j, "hash", file, config.Hash);
    // Unlike the analytics key, an empty text is an error here: its length is 0, not 36.
    if (!IsValidHash(config.Hash)) {
        Fail(file, "/hash: expected 36 lower-case letters and digits");
    }
    config.BackendUrl = ReadAddress(j, "backendUrl", file, config.BackendUrl);
    // Searches the whole address, so an @ in the path is refused too, not just one after a user
    // name.
    if (config.BackendUrl.find('@') != std::string::npos) {
        Fail(file,
             "/backendUrl: expected an address without credentials (use backendUser and backendPassword)");
    }
    config.BackendUser = ReadString(j, "backendUser", file, config.BackendUser);
    config.BackendPassword = ReadString(j, "backendPassword", file, config.BackendPassword);
    config.BackendAllowInsecure = ReadBool(j, "backendAllowInsecure", file, config.BackendAllowInsecure);
    config.AnalyticsUrl = ReadAddress(j, "analyticsUrl", file, config.AnalyticsUrl);
    config.AnalyticsKey = ReadString(j, "analyticsKey", file, config.AnalyticsKey);
    if (!config.AnalyticsKey.empty() && !IsValidAnalyticsKey(config.AnalyticsKey)) {
        Fail(file, "/analyticsKey: expected 32 hexadecimal digits");
    }
    config.PrivacyPolicyUrl = ReadAddress(j, "privacyPolicyUrl", file, config.PrivacyPolicyUrl);
    config.StoreUrl = ReadAddress(j, "storeUrl", file, config.StoreUrl);
    return config;
}

} // namespace Brannok
