#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Sdk {

// An append-only file of JSON lines (analytics events, crash reports) readable by its owner only. When a
// line would take it past its size limit the file moves aside to "<name>.1.jsonl" (replacing the older
// one), so the two together never hold much more than twice the limit.
class JsonLinesFile {
public:
    // The file and its size limit in bytes.
    JsonLinesFile(std::filesystem::path file, std::uintmax_t rotateBytes);

    // Appends the value as one line; false with the reason when it cannot be written.
    bool Append(const nlohmann::json& line, std::string& error) const;

    // Where the lines go.
    const std::filesystem::path& File() const { return _file; }
    // Where the file moves at its size limit.
    std::filesystem::path OlderFile() const;

private:
    std::filesystem::path _file;
    std::uintmax_t _rotateBytes;
};

} // namespace Sdk
