#include "platform/sdk/JsonLinesFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sdk {

namespace {

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

// Writes every byte, retrying short writes; false on an error.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t rotateBytes)
    : _file(std::move(file)), _rotateBytes(rotateBytes) {}

std::filesystem::path JsonLinesFile::OlderFile() const {
    std::filesystem::path older = _file;
    older.replace_extension(".1.jsonl");
    return older;
}

bool JsonLinesFile::Append(const nlohmann::json& line, std::string& error) const {
    // Replacing invalid UTF-8 keeps a line with a stray byte (an error message, say) instead of throwing.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(_file, code);
    if (!code && size + text.size() > _rotateBytes) {
        std::filesystem::rename(_file, OlderFile(), code);
    }
    // O_NOFOLLOW: a link planted in the data folder never redirects the lines into another file.
    const int fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, OWNER_ONLY);
    if (fd < 0) {
        error = "cannot open " + _file.string() + ": " + std::strerror(errno);
        return false;
    }
    // A file made by an older version may be readable by others.
    ::fchmod(fd, OWNER_ONLY);
    const bool ok = WriteAll(fd, text);
    if (!ok) {
        error = "cannot write " + _file.string() + ": " + std::strerror(errno);
    }
    ::close(fd);
    return ok;
}

} // namespace Sdk
