/*
 * Pins the hex text of bytes: two digits each, zero-padded, so 0x0f gives "0F".
 */
#include "core/helpers/ByteConverter.h"

#include <gtest/gtest.h>

namespace Brannok::Helpers {
namespace {

TEST(ByteConverterTest, UpperCaseHexWithoutSeparators) {
    EXPECT_EQ(ByteConverter::ToString({}), "");
    EXPECT_EQ(ByteConverter::ToString({0x00, 0x0f, 0xa0, 0xff}), "000FA0FF");
}

} // namespace
} // namespace Brannok::Helpers
