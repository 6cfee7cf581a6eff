#pragma once

#include <filesystem>

#include "platform/sdk/CloudStore.h"

namespace Sdk {

// A folder acting as the cloud JSON database: path "Users/abc" is the file `<root>/Users/abc.json`,
// written atomically. Paths with empty, "." or ".." segments are refused. One device writes it, so it
// keeps no revisions and never reports a conflict.
class LocalCloudStore : public CloudStore {
public:
    // Keeps the documents under root (created on the first write).
    explicit LocalCloudStore(std::filesystem::path root);

    // Always succeeds as the local player.
    SignInResult SignIn() override;
    // Reads the document at the path; a missing file is a completed read without a value.
    ReadResult Read(const std::string& path) override;
    // Replaces the document at the path; the text must be valid JSON.
    WriteResult Write(const std::string& path, const std::string& json, const std::string& revision) override;
    // Stores the object as `<root>/<collection>/<time>-<random>.json`.
    WriteResult Add(const std::string& collection, const std::string& json) override;
    // The file that holds a path's document, or an empty path when the path is refused.
    std::filesystem::path FileFor(const std::string& path) const;

private:
    std::filesystem::path _root;
};

} // namespace Sdk
