#include "content/ContentCheck.h"

#include "content/ContentLoader.h"
#include "content/ServicesContentCheck.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Resources.h"

namespace Brannok {

std::vector<std::string> CheckContent(const std::filesystem::path& contentDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        return {contentDir.string() + ": content folder not found"};
    }
    std::vector<std::string> lines;
    try {
        (void)ContentLoader::Load(Engine::Resources(contentDir));
    } catch (const Engine::ContentError& error) {
        for (const auto& problem : error.Problems()) {
            lines.push_back(problem.ToString());
        }
    } catch (const std::exception& error) {
        // Whatever else goes wrong (an unreadable folder, say) is a problem like any other, never a crash.
        lines.push_back(contentDir.string() + ": " + error.what());
    }
    // The term tables and the online content (sponsor cards, version notes) are content too.
    for (std::string& line : ServicesContentCheck::Run(contentDir)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Brannok
