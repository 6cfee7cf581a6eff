/*
 * Keeps JSON documents as files under a root folder. FileFor maps a path to its file and is the
 * gate for Read and Write, which fail before touching the disk when it returns nothing. Add only
 * makes up an id and goes through Write, so it gets the same checks.
 */
#include "platform/sdk/LocalCloudStore.h"

#include <chrono>
#include <random>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/secure/AtomicFile.h"

namespace Sdk {

LocalCloudStore::LocalCloudStore(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path LocalCloudStore::FileFor(const std::string& path) const {
    std::filesystem::path file = _root;
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash yields an empty last segment:
    // "Users/" splits into "Users" and "", and is refused. An empty path is refused the same way.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string::npos) {
            return {};
        }
        file /= segment;
        start = slash + 1;
    }
    // Appending keeps dots in the name: "v1.2" becomes "v1.2.json", where replace_extension would
    // give "v1.json".
    file += ".json";
    return file;
}

CloudStore::ReadResult LocalCloudStore::Read(const std::string& path) {
    ReadResult result;
    const std::filesystem::path file = FileFor(path);
    if (file.empty()) {
        result.error = "invalid path \"" + path + "\"";
        return result;
    }
    std::error_code code;
    if (!std::filesystem::exists(file, code)) {
        // exists() is also false when the lookup itself fails; only then is the code set, and the
        // read counts as failed.
        result.ok = !code;
        result.error = code ? code.message() : "";
        return result;
    }
    std::string text;
    if (!Toolkit::AtomicFile::Read(file, text, result.error)) {
        return result;
    }
    result.ok = true;
    result.value = std::move(text);
    return result;
}

CloudStore::SignInResult LocalCloudStore::SignIn() {
    return SignInResult{true, "Local player", ""};
}

CloudStore::WriteResult LocalCloudStore::Write(const std::string& path, const std::string& json,
                                               const std::string& /*revision*/) {
    WriteResult result;
    const std::filesystem::path file = FileFor(path);
    if (file.empty()) {
        result.error = "invalid path \"" + path + "\"";
        return result;
    }
    // Checks the syntax only; the text is stored exactly as it was passed.
    if (!nlohmann::json::accept(json)) {
        result.error = "the value at \"" + path + "\" is not valid JSON";
        return result;
    }
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    if (code) {
        result.error = code.message();
        return result;
    }
    result.ok = Toolkit::AtomicFile::Write(file, json, result.error);
    return result;
}

CloudStore::WriteResult LocalCloudStore::Add(const std::string& collection, const std::string& json) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // Seeded once and shared by all instances. The suffix, 0 to 999999, makes a clash unlikely for
    // two documents added in the same microsecond.
    static std::mt19937 random{std::random_device{}()};
    const std::string id = std::to_string(micros) + "-" + std::to_string(random() % 1000000);
    return Write(collection + "/" + id, json, "");
}

} // namespace Sdk
