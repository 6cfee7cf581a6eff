#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/net/SntpServer.h"

namespace Brannok {

// Installation settings read from an optional JSON file (`<data-dir>/config.json` or --config), every
// key optional, with embedded defaults. Secrets here are never logged.
struct Config {
    // Default masking key of the saves: one value for every installation, so copies move between them.
    static constexpr const char* DEFAULT_HASH = "ujzde8gxd6ncf10epf91dhodzdoc9is0j8ht";

    // Address of an HTTP time service ("timeServiceUrl", answering "/api/ip"); when set it is the trusted
    // clock, else the NTP servers are.
    std::string TimeServiceUrl;
    // The NTP servers asked for the trusted time, in turn ("ntpServers": "host" or "host:port" each).
    std::vector<Net::SntpServer> NtpServers = DefaultNtpServers();
    // The saves' masking key ("hash"): 36 lower-case letters and digits.
    std::string Hash = DEFAULT_HASH;
    // Address of the CouchDB-compatible cloud database ("backendUrl"); empty keeps the cloud copy in the
    // data folder.
    std::string BackendUrl;
    // HTTP basic-auth user of the cloud database ("backendUser"); empty sends no credentials.
    std::string BackendUser;
    // Password of that user ("backendPassword"); never logged.
    std::string BackendPassword;
    // Lets credentials go to the cloud database over plain http to another machine
    // ("backendAllowInsecure"); off, they go only over https or to this machine.
    bool BackendAllowInsecure = false;
    // Address that receives batches of analytics events ("analyticsUrl"); empty keeps them in the file only.
    std::string AnalyticsUrl;
    // The 32-character hexadecimal key sent with those batches ("analyticsKey"); never logged.
    std::string AnalyticsKey;
    // The privacy-policy page opened from the settings ("privacyPolicyUrl"); empty hides its button.
    std::string PrivacyPolicyUrl;
    // The game's store page opened from the review and new-version panels ("storeUrl"); empty opens none.
    std::string StoreUrl;

    // The public NTP pool, asked when no other servers are set.
    static std::vector<Net::SntpServer> DefaultNtpServers();
    // The settings file's name in the data folder, read when no other file is given.
    static constexpr const char* DEFAULT_FILE_NAME = "config.json";
    // The longest settings file read; a settings file is a few hundred bytes.
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

    // Reads the file; a missing file gives the defaults unless it is required. Throws
    // std::runtime_error naming the file (and the key) when a required file is missing, when the file
    // cannot be read, is longer than MAX_FILE_BYTES or is not a JSON object, or when a value is not of
    // the expected form.
    static Config Load(const std::filesystem::path& file, bool required = false);
    // The settings of a run: the file given on the command line (which must exist), or else the data
    // folder's own (which may be missing).
    static Config LoadFor(const std::filesystem::path& dataDir, const std::filesystem::path& configFile);
    // True for an analytics key of 32 hexadecimal digits.
    static bool IsValidAnalyticsKey(const std::string& key);
    // True for a masking key of 36 lower-case letters and digits.
    static bool IsValidHash(const std::string& hash);
};

} // namespace Brannok
