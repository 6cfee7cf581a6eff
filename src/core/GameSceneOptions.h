#pragma once

#include <filesystem>
#include <string>

namespace Brannok {

// What the game scene is built from: the app's data and content folders, the trusted-clock choice and
// the optional configuration file.
struct GameSceneOptions {
    std::filesystem::path dataDir;    // saves, preferences, the local cloud copies
    std::filesystem::path contentDir; // the designer content (asset root)
    std::string timeSource;           // "local", "fixed:UNIXTIME" or a URL; empty: configuration decides
    std::filesystem::path configFile; // the configuration; empty: <dataDir>/config.json
};

} // namespace Brannok
