#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Brannok {

// Loads and validates every content file under a content folder, as the game would at start-up.
// Returns one line per problem, each naming the file, the JSON pointer of the field and what was
// expected; an empty list means the content is sound.
std::vector<std::string> CheckContent(const std::filesystem::path& contentDir);

} // namespace Brannok
