/*
 * Pins a strict version comparison by numeric parts: 1.2.10 is bigger than 1.2.9, equal versions
 * are not bigger, 1.0.1 is bigger than 1.0, and an empty first version is not bigger than 1.0.
 */
#include "core/helpers/VersionCheck.h"

#include <gtest/gtest.h>

namespace Brannok::Helpers {
namespace {

TEST(VersionCheckTest, IsBiggerTable) {
    struct Case {
        const char* first;
        const char* second;
        bool bigger;
    };
    const Case table[] = {
        {"1.2.10", "1.2.9", true}, {"1.2.9", "1.2.10", false}, {"1.3", "1.3", false},   {"", "1.0", false},
        {"2.0.0", "1.9.9", true},  {"1.0.1", "1.0", true},     {"1.0", "1.0.5", false}, {"0.9", "1.0", false},
    };
    for (const Case& c : table) {
        EXPECT_EQ(VersionCheck::IsBigger(c.first, c.second), c.bigger) << c.first << " vs " << c.second;
    }
}

} // namespace
} // namespace Brannok::Helpers
