/*
 * Pins the hours timer: 3725 seconds give "01:02:05", and hours do not wrap at a day, so 90000
 * gives "25:00:00".
 */
#include "core/helpers/Timestamp.h"

#include <gtest/gtest.h>

namespace Brannok::Helpers {
namespace {

TEST(TimestampTest, HoursTimerTable) {
    const std::pair<int, const char*> table[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {90000, "25:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : table) {
        EXPECT_EQ(Timestamp::ToHoursTimer(seconds), text) << seconds;
    }
}

} // namespace
} // namespace Brannok::Helpers
