#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// One parsed content file: its asset name (the file stem), its asset path and its JSON.
struct ContentAsset {
    // File name without extension; content refers to assets by this name.
    std::string name;
    // Path relative to the content root, with extension, as shown in error messages.
    std::string path;
    // The parsed document.
    nlohmann::json json;
};

} // namespace Engine
