/*
 * Turns the version notes asset into a list and picks the entries an installed version may see.
 * Load collects the problems of every entry before it throws, so one run reports all bad fields
 * and a caller never receives a partly valid list. UpTo filters that list without sorting, so its
 * result keeps the order Load has checked.
 */
#include "content/VersionUpdatesData.h"

#include "core/helpers/VersionCheck.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Resources.h"

namespace Brannok {

namespace {

// Rejects empty parts by looking for a dot at either end or two dots together: "1..2" and "1."
// fail, while "7" passes without any dot.
bool IsVersion(const std::string& text) {
    if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string::npos) {
        return false;
    }
    return text.find_first_not_of("0123456789.") == std::string::npos;
}

} // namespace

VersionUpdatesData VersionUpdatesData::Load(const Engine::Resources& resources) {
    const Engine::ContentAsset asset = resources.Load("Scene/VersionUpdates");
    std::vector<Engine::ContentProblem> problems;
    Engine::JsonReader reader(asset, problems);
    VersionUpdatesData data;
    for (Engine::JsonReader& entryReader : reader.Array("Versions", 1)) {
        Entry entry;
        entry.Version = entryReader.String("Version");
        entry.Changes = entryReader.StringArray("Changes", 1);
        if (!IsVersion(entry.Version)) {
            entryReader.Fail("Version", "expected dot-separated whole numbers such as 1.2.0");
        } else if (!data.Versions.empty() &&
                   !Helpers::VersionCheck::IsBigger(data.Versions.back().Version, entry.Version)) {
            entryReader.Fail("Version", "expected a version lower than the one before (newest first)");
        }
        entryReader.RejectUnknownKeys();
        data.Versions.push_back(std::move(entry));
    }
    reader.RejectUnknownKeys();
    if (!problems.empty()) {
        throw Engine::ContentError(std::move(problems));
    }
    return data;
}

std::vector<VersionUpdatesData::Entry> VersionUpdatesData::UpTo(const std::string& installedVersion) const {
    std::vector<Entry> shown;
    for (const Entry& entry : Versions) {
        // With 1.2.0 installed, an entry 1.3.0 is skipped and 1.2.0 itself stays, since an equal
        // version is not bigger.
        if (!Helpers::VersionCheck::IsBigger(entry.Version, installedVersion)) {
            shown.push_back(entry);
        }
    }
    return shown;
}

} // namespace Brannok
