#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Brannok {

// The content checks of the online-services screens: every language has every term, the sponsor ads and
// the version updates load, and each term they name exists in the English table. One line per problem,
// naming the file and field, as CheckContent reports them.
class ServicesContentCheck {
public:
    // The problems found under the content folder; empty when all is sound.
    static std::vector<std::string> Run(const std::filesystem::path& contentDir);
};

} // namespace Brannok
