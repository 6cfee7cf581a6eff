#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/engine/ContentAsset.h"

namespace Engine {

// Content by asset path: "GameData" is root/GameData.json, "Data/Items" is every *.json in that folder.
class Resources {
public:
    // Reads content below root; nothing is read until asked.
    explicit Resources(std::filesystem::path root);

    // The folder asset paths are relative to.
    const std::filesystem::path& Root() const { return _root; }
    // Reads root/<assetPath>.json; throws ContentError when it is missing or not valid JSON.
    ContentAsset Load(std::string_view assetPath) const;
    // Reads every *.json directly under root/<folder>, sorted by file name; throws ContentError
    // listing every unreadable file, or when the folder does not exist.
    std::vector<ContentAsset> LoadAll(std::string_view folder) const;

private:
    ContentAsset Read(const std::filesystem::path& file) const;

    std::filesystem::path _root;
};

} // namespace Engine
