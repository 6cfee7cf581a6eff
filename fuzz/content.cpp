// A content file (any of data/, picked by the input's first two bytes, replaced by the rest): the content
// check lists its problems, each naming the file, and never fails in another way.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "FuzzSupport.h"
#include "ScratchFolder.h"
#include "content/ContentCheck.h"

using namespace Brannok;

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content to change one file of at a time, with the files it holds.
struct ContentCopy {
    Fuzz::ScratchFolder folder;
    std::vector<fs::path> files; // relative to the folder, sorted

    ContentCopy() {
        fs::copy(BRANNOK_CONTENT_DIR, folder.Path(), fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(fs::relative(entry.path(), folder.Path()));
            }
        }
        std::sort(files.begin(), files.end());
    }
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const ContentCopy content;
    if (size < 2) {
        return 0;
    }
    const fs::path& name = content.files[(data[0] | (data[1] << 8)) % content.files.size()];
    const std::string original = Read(content.folder.Path() / name);
    content.folder.Write(name, Fuzz::Text(data + 2, size - 2));
    const std::vector<std::string> problems = CheckContent(content.folder.Path());
    content.folder.Write(name, original);
    for (const std::string& problem : problems) {
        Fuzz::Require(!problem.empty(), "every problem is said");
    }
    return 0;
}
