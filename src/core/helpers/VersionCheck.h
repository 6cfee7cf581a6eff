#pragma once

#include <string>

namespace Brannok::Helpers {

// Comparison of dot-separated version numbers.
class VersionCheck {
public:
    // True when oldVersion is greater than newVesrion, part by part over the parts of oldVersion; false
    // for an empty oldVersion or equal versions. A part missing from newVesrion, or one that is not a
    // decimal integer, counts as 0.
    static bool IsBigger(const std::string& oldVersion, const std::string& newVesrion);
};

} // namespace Brannok::Helpers
