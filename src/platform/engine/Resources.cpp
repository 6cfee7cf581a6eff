/*
 * Reads content files below one root into ContentAsset records holding a name, a root-relative
 * path and parsed JSON. Load and LoadAll both go through Read, which throws ContentError: Load
 * lets it reach the caller, while LoadAll adds its problems to the list and goes on with the next
 * file.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine/ContentError.h"
#include "platform/engine/ContentJson.h"

namespace Engine {

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {}

ContentAsset Resources::Load(std::string_view assetPath) const {
    // The extension is appended as text, so a dot in the asset path survives: "a.b" becomes
    // "a.b.json".
    return Read(_root / (std::string(assetPath) + ".json"));
}

std::vector<ContentAsset> Resources::LoadAll(std::string_view folder,
                                             std::vector<ContentProblem>& problems) const {
    const auto dir = _root / std::string(folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        problems.push_back({std::string(folder), "", "expected a folder of content files"});
        return {};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting makes the order of assets repeatable.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    std::vector<ContentAsset> assets;
    for (const auto& file : files) {
        try {
            assets.push_back(Read(file));
        } catch (const ContentError& error) {
            problems.insert(problems.end(), error.Problems().begin(), error.Problems().end());
        }
    }
    return assets;
}

ContentAsset Resources::Read(const std::filesystem::path& file) const {
    ContentAsset asset;
    // For root/Data/Items/Sword.json the name is "Sword" and the path "Data/Items/Sword.json",
    // with forward slashes on every platform.
    asset.name = file.stem().string();
    asset.path = std::filesystem::relative(file, _root).generic_string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(asset.path, "", "expected a readable file");
    }
    std::stringstream text;
    text << in.rdbuf();
    asset.json = ContentJson::Parse(text.str(), asset.path);
    return asset;
}

} // namespace Engine
