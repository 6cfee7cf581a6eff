/*
 * Chooses the content folder by building a list of candidates and taking the first that contains
 * the game data file. Locate gathers the process's inputs and passes them through Places to Find.
 * Places works on its arguments alone and never touches the disk, while Find does the looking and
 * words the failure. File system errors count as "not there" and are not thrown.
 */
#include "app/ContentLocator.h"

#include <cstdlib>
#include <system_error>

namespace Brannok {

std::vector<ContentLocator::Place> ContentLocator::Places(const std::filesystem::path& option,
                                                          const char* environment,
                                                          const std::filesystem::path& programFolder) {
    // A folder the player names is the one meant: nothing else is tried behind it.
    if (!option.empty()) {
        return {{option, "--content"}};
    }
    if (environment != nullptr && *environment != '\0') {
        return {{environment, ENVIRONMENT_VARIABLE}};
    }
    // Without this exit the paths below would become relative, and "data" would be looked up in
    // the working directory.
    if (programFolder.empty()) {
        return {};
    }
    // For /usr/bin this gives /usr/bin/data and then /usr/share/brannok/data. The ".." is removed
    // by text alone, which also keeps the path readable in Find's error.
    return {{programFolder / "data", "beside the program"},
            {(programFolder / ".." / "share" / "brannok" / "data").lexically_normal(), "installed"}};
}

std::optional<std::filesystem::path> ContentLocator::Find(const std::vector<Place>& places,
                                                          std::string& error) {
    std::string tried;
    for (const Place& place : places) {
        if (HoldsContent(place.folder)) {
            return place.folder;
        }
        // Collects entries such as "/usr/bin/data (beside the program)", separated by commas, for
        // use only if every place fails.
        tried += (tried.empty() ? "" : ", ") + place.folder.string() + " (" + place.reason + ")";
    }
    error = "no game content (a folder with GameData.json) in " + (tried.empty() ? "any place" : tried) +
            ": name the folder with --content DIR or " + ENVIRONMENT_VARIABLE + "=DIR";
    return std::nullopt;
}

std::optional<std::filesystem::path> ContentLocator::Locate(const std::filesystem::path& option,
                                                            std::string& error) {
    // getenv returns null for an unset variable, which Places accepts.
    return Find(Places(option, std::getenv(ENVIRONMENT_VARIABLE), ProgramFolder()), error);
}

bool ContentLocator::HoldsContent(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code form returns false for a folder that is missing or cannot be read, so the
    // search moves on to the next place.
    return std::filesystem::is_regular_file(folder / "GameData.json", ec);
}

std::filesystem::path ContentLocator::ProgramFolder() {
    std::error_code ec;
    // The link leads to the real executable, so a program started through a symbolic link still
    // searches beside its actual file.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : program.parent_path();
}

} // namespace Brannok
