#include "content/ContentCheck.h"

#include "content/ContentLoader.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Resources.h"
#include "platform/localization/Localization.h"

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
    // The term tables are content too: the game refuses to start without them.
    try {
        (void)Localization::Localization(contentDir / "Localization");
    } catch (const std::exception& error) {
        lines.push_back(error.what());
    }
    return lines;
}

} // namespace Brannok
