/*
 * Compares two version texts by splitting them at the dots into numbers. The first differing part
 * decides, and parts compare as numbers, so "1.10" is bigger than "1.9".
 */
#include "core/helpers/VersionCheck.h"

#include <charconv>
#include <vector>

namespace Brannok::Helpers {

namespace {

std::vector<long long> Parts(const std::string& version) {
    std::vector<long long> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        const std::size_t end = dot == std::string::npos ? version.size() : dot;
        long long value = 0;
        const auto [ptr, error] = std::from_chars(version.data() + start, version.data() + end, value);
        // The whole part must parse: "3b", an empty part or an overflowing number becomes 0, which
        // keeps later parts in position.
        parts.push_back(error == std::errc() && ptr == version.data() + end ? value : 0);
        if (dot == std::string::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

} // namespace

bool VersionCheck::IsBigger(const std::string& oldVersion, const std::string& newVesrion) {
    if (oldVersion.empty()) {
        return false;
    }
    const std::vector<long long> first = Parts(oldVersion);
    const std::vector<long long> second = Parts(newVesrion);
    // Extra parts of the second version are not looked at, so "1.2" against "1.2.1" gives false.
    for (std::size_t i = 0; i < first.size(); ++i) {
        const long long a = i < second.size() ? second[i] : 0;
        const long long b = first[i];
        if (a < b) {
            return true;
        }
        if (b < a) {
            return false;
        }
    }
    return false;
}

} // namespace Brannok::Helpers
