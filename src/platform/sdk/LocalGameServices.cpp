#include "platform/sdk/LocalGameServices.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/secure/AtomicFile.h"

namespace Sdk {

LocalGameServices::LocalGameServices(std::filesystem::path root) : _root(std::move(root)) {}

bool LocalGameServices::SignIn() {
    _signedIn = true;
    return true;
}

std::filesystem::path LocalGameServices::DataFile(const std::string& name) const {
    return _root / (name + ".bin");
}

std::filesystem::path LocalGameServices::MetaFile(const std::string& name) const {
    return _root / (name + ".meta.json");
}

LocalGameServices::OpenResult LocalGameServices::Open(const std::string& name) const {
    OpenResult result;
    std::error_code code;
    if (!std::filesystem::exists(DataFile(name), code)) {
        result.ok = !code;
        result.error = code ? code.message() : "";
        return result;
    }
    std::string bytes;
    std::string meta;
    if (!Toolkit::AtomicFile::Read(DataFile(name), bytes, result.error) ||
        !Toolkit::AtomicFile::Read(MetaFile(name), meta, result.error)) {
        return result;
    }
    const auto metaJson = nlohmann::json::parse(meta, nullptr, false);
    const auto played = metaJson.is_object() ? metaJson.find("playedTimeSeconds") : metaJson.end();
    if (metaJson.is_discarded() || !metaJson.is_object() || played == metaJson.end() ||
        !played->is_number_integer()) {
        result.error = MetaFile(name).string() + ": expected {\"playedTimeSeconds\": integer}";
        return result;
    }
    result.ok = true;
    result.game =
        SavedGame{std::vector<std::uint8_t>(bytes.begin(), bytes.end()), played->get<std::int64_t>()};
    return result;
}

bool LocalGameServices::Commit(const std::string& name, const std::vector<std::uint8_t>& data,
                               std::int64_t playedSeconds, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(_root, code);
    if (code) {
        error = code.message();
        return false;
    }
    const nlohmann::json meta = {{"playedTimeSeconds", playedSeconds}};
    const std::string bytes(data.begin(), data.end());
    // The metadata goes second: a crash between the two writes leaves new bytes with the old time,
    // which only makes this copy look older than it is.
    return Toolkit::AtomicFile::Write(DataFile(name), bytes, error) &&
           Toolkit::AtomicFile::Write(MetaFile(name), meta.dump(), error);
}

} // namespace Sdk
