#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Brannok {

// In-memory gzip (RFC 1952, deflate, default level) of save text. Failures never throw: they are logged
// as a warning "Can't CompressString: <message> : <context>" (or DecompressString) and give an empty
// result. The context names the zlib call that failed, standing in for a stack trace.
class CompressionUtility {
public:
    // The text's UTF-8 bytes as one gzip stream; empty (and a warning) on failure.
    static std::vector<std::uint8_t> CompressString(const std::string& text);
    // The text inside a whole gzip stream; empty (and a warning) when the input is not gzip, truncated
    // or corrupt, or when the text would be longer than maxSize bytes: a stream from outside can unpack
    // to a thousand times its size, so every inflate stops at a bound (tooLong is set when that was why).
    static std::string DecompressString(const std::vector<std::uint8_t>& compressedData,
                                        std::size_t maxSize = MAX_TEXT_BYTES, bool* tooLong = nullptr);

    // The longest text DecompressString gives by default: the longest save text the game reads or writes
    // (16 MiB; the largest real saves are below a megabyte).
    static constexpr std::size_t MAX_TEXT_BYTES = 16 * 1024 * 1024;

    // Makes the next CompressString fail as a broken compressor would; only tests call this.
    static void FailNextCompression_ForTests();
};

} // namespace Brannok
