#include "content/ContentCheck.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Brannok {

std::vector<std::string> CheckContent(const std::filesystem::path& contentDir) {
    std::vector<std::string> problems;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        problems.push_back(contentDir.string() + ": content folder not found");
        return problems;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        try {
            (void)nlohmann::json::parse(in);
        } catch (const nlohmann::json::parse_error& e) {
            problems.push_back(std::filesystem::relative(file, contentDir).string() + ": not valid JSON (" +
                               e.what() + ")");
        }
    }
    return problems;
}

} // namespace Brannok
