#pragma once

#include <filesystem>
#include <string>

namespace Brannok {

// Installation settings read from an optional JSON file (`<data-dir>/config.json` or --config), every
// key optional, with embedded defaults. Secrets here are never logged.
struct Config {
    // Default masking key of the saves: one value for every installation, so copies move between them.
    static constexpr const char* DEFAULT_HASH = "ujzde8gxd6ncf10epf91dhodzdoc9is0j8ht";

    // Address of the trusted time service ("timeServiceUrl"); empty uses the local clock.
    std::string TimeServiceUrl;
    // The saves' masking key ("hash"): 36 lower-case letters and digits.
    std::string Hash = DEFAULT_HASH;

    // Reads the file; a missing file gives the defaults. Throws std::runtime_error naming the file and
    // the key when the file is not a JSON object or a value is not of the expected form.
    static Config Load(const std::filesystem::path& file);
    // True for a masking key of 36 lower-case letters and digits.
    static bool IsValidHash(const std::string& hash);
};

} // namespace Brannok
