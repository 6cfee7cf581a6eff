#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Brannok {

// Finds the folder of game content the program plays from. Unless a folder is named (--content DIR, or
// else the BRANNOK_CONTENT variable), the places beside the program are searched in order: `data` next
// to it (a build tree, where the build links the source's content) and `../share/brannok/data` from it
// (an installed program, /usr/bin/brannok reading /usr/share/brannok/data). A folder holds content when
// it has GameData.json.
class ContentLocator {
public:
    // The environment variable that names the content folder when --content is not given.
    static constexpr const char* ENVIRONMENT_VARIABLE = "BRANNOK_CONTENT";

    // One place looked at: the folder and why it was tried ("--content", "beside the program" ...).
    struct Place {
        std::filesystem::path folder;
        std::string reason;
    };

    // The places in the order they are tried: only the named folder when the option (or else the
    // variable, when set and not empty) names one, else the two places beside the program's folder.
    static std::vector<Place> Places(const std::filesystem::path& option, const char* environment,
                                     const std::filesystem::path& programFolder);
    // The first place that holds content; nothing when none does, with error set to one line naming
    // every place tried and how to give the folder.
    static std::optional<std::filesystem::path> Find(const std::vector<Place>& places, std::string& error);
    // The content of this run: Find over Places with the command line's folder, this process's
    // environment and the running program's folder.
    static std::optional<std::filesystem::path> Locate(const std::filesystem::path& option,
                                                       std::string& error);
    // True when the folder holds content (GameData.json in it).
    static bool HoldsContent(const std::filesystem::path& folder);
    // The folder of the running program (from /proc/self/exe); empty when it cannot be read.
    static std::filesystem::path ProgramFolder();
};

} // namespace Brannok
