#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/engine/ContentAsset.h"
#include "platform/engine/ContentProblem.h"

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
    // Reads every *.json directly under root/<folder>, sorted by file name. A file that cannot be read
    // or parsed is left out and reported once in problems, so the others still load; a missing folder
    // is reported there too.
    std::vector<ContentAsset> LoadAll(std::string_view folder, std::vector<ContentProblem>& problems) const;

private:
    ContentAsset Read(const std::filesystem::path& file) const;

    std::filesystem::path _root;
};

} // namespace Engine
