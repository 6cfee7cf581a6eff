/*
 * Sends text through CompressString and DecompressString and checks the edges: output that
 * outgrows its buffer, the length bound, damaged input and a forced compression failure. Failures
 * come back as an empty result plus a logged warning, not as an exception, so tests that read the
 * log create their Engine::LogCapture before the failing call. One test hands the bytes to zlib
 * directly, so the format is checked apart from the project's own reader.
 */
#include "core/CompressionUtility.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/HostileInputs.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

TEST(CompressionUtilityTest, RoundTripsTextIncludingEmptyAndNonAscii) {
    for (const std::string& text : {std::string(), std::string("{\"a\":1}"),
                                    std::string("Grüße \xe2\x9b\x8f"), std::string(200000, 'x')}) {
        const std::vector<std::uint8_t> bytes = CompressionUtility::CompressString(text);
        // A gzip header takes 10 bytes and the trailer 8, so even the empty text must give at
        // least 18.
        ASSERT_GE(bytes.size(), 18u);
        EXPECT_EQ(bytes[0], 0x1f); // gzip magic
        EXPECT_EQ(bytes[1], 0x8b);
        EXPECT_EQ(CompressionUtility::DecompressString(bytes), text);
    }
}

TEST(CompressionUtilityTest, TextLargerThanTheFirstOutputBufferRoundTrips) {
    // Highly repetitive text: the output buffer starts at its cap and has to grow.
    std::string text(70 * 1024 * 1024, 'x');
    // A different last byte makes the comparison notice output that lost its end.
    text.back() = 'y';
    // 70 MiB is above MAX_TEXT_BYTES (16777216), so the text's own size is passed as the bound.
    const std::string back =
        CompressionUtility::DecompressString(CompressionUtility::CompressString(text), text.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two 70 MiB strings.
    EXPECT_TRUE(back == text) << back.size() << " bytes came back";
}

TEST(CompressionUtilityTest, EveryInflateStopsAtItsBoundAndSaysSo) {
    // About a megabyte that unpacks to a gigabyte: refused after the first 16 MiB.
    const std::vector<std::uint8_t> bomb = Testing::GzipOfZeros(std::size_t{1} << 30);
    // The input is small, so a refusal has to come from counting output, not input.
    ASSERT_LT(bomb.size(), 2u * 1024 * 1024);
    Engine::LogCapture capture;
    bool tooLong = false;
    EXPECT_EQ(CompressionUtility::DecompressString(bomb, CompressionUtility::MAX_TEXT_BYTES, &tooLong), "");
    EXPECT_TRUE(tooLong);
    EXPECT_TRUE(capture.ContainsFragment("Can't DecompressString: the text is longer than 16777216 bytes"));

    // The bound itself is allowed; one byte more is not.
    const std::vector<std::uint8_t> exact = CompressionUtility::CompressString(std::string(1000, 'a'));
    EXPECT_EQ(CompressionUtility::DecompressString(exact, 1000, &tooLong).size(), 1000u);
    // The refused call above left the flag true, so a successful call has to clear it.
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(CompressionUtility::DecompressString(exact, 999, &tooLong), "");
    EXPECT_TRUE(tooLong);
    // Damage is not length: the flag stays down.
    EXPECT_EQ(CompressionUtility::DecompressString({1, 2, 3}, 999, &tooLong), "");
    EXPECT_FALSE(tooLong);
}

TEST(CompressionUtilityTest, OutputIsPlainGzipThatZlibReads) {
    const std::string text = "the same bytes any gzip reader sees";
    const std::vector<std::uint8_t> bytes = CompressionUtility::CompressString(text);
    z_stream stream{};
    // 15 is the largest window; adding 16 makes zlib accept only the gzip wrapper.
    ASSERT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    // Z_FINISH needs room for the whole output in one call; ten spare bytes let output that is too
    // long show in total_out.
    std::string out(text.size() + 10, '\0');
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    EXPECT_EQ(out, text);
}

TEST(CompressionUtilityTest, BadInputGivesEmptyTextAndAWarning) {
    std::vector<std::uint8_t> good = CompressionUtility::CompressString("some text worth keeping");
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<std::uint8_t> corrupt = good;
    // Flipping all eight bits guarantees the byte changes.
    corrupt[good.size() / 2] ^= 0xff;
    std::vector<std::uint8_t> trailing = good;
    // A complete stream followed by one extra byte must be refused too.
    trailing.push_back(0);
    const std::vector<std::vector<std::uint8_t>> cases = {
        {}, {'n', 'o', 't', ' ', 'g', 'z'}, truncated, corrupt, trailing};
    for (const auto& input : cases) {
        // A fresh capture for each case keeps the count at exactly one line.
        Engine::LogCapture capture;
        EXPECT_EQ(CompressionUtility::DecompressString(input), "");
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, Engine::LogLevel::Warning);
        EXPECT_TRUE(capture.Lines()[0].text.starts_with("Can't DecompressString: "));
        EXPECT_NE(capture.Lines()[0].text.find(" : CompressionUtility::DecompressString"), std::string::npos);
    }
}

TEST(CompressionUtilityTest, CompressionFailureGivesEmptyBytesAndAWarning) {
    Engine::LogCapture capture;
    CompressionUtility::FailNextCompression_ForTests();
    EXPECT_TRUE(CompressionUtility::CompressString("text").empty());
    EXPECT_TRUE(capture.ContainsFragment("Can't CompressString: "));
    // The forced failure is used up by one call, so the next one works again.
    EXPECT_FALSE(CompressionUtility::CompressString("text").empty());
}

} // namespace
} // namespace Brannok
