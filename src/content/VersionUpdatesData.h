#pragma once

#include <string>
#include <vector>

namespace Engine {
class Resources;
}

namespace Brannok {

// What changed in each published version ("Scene/VersionUpdates"), newest first: the updates panel shows
// them after an update. Each change is a localisation term.
struct VersionUpdatesData {
    // One published version and its changes.
    struct Entry {
        std::string Version;              // dot-separated decimal integers
        std::vector<std::string> Changes; // term keys, one line each
    };
    // Every version, newest first.
    std::vector<Entry> Versions;

    // Reads the asset; throws Engine::ContentError naming the file and every bad field (a version that
    // is not dot-separated numbers, listed twice or out of order).
    static VersionUpdatesData Load(const Engine::Resources& resources);
    // The entries of versions up to and including the installed one, newest first.
    std::vector<Entry> UpTo(const std::string& installedVersion) const;
};

} // namespace Brannok
