#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <zlib.h>

namespace Brannok::Testing {

// A gzip bomb: the gzip stream of `size` zero bytes (a gigabyte fits in about a megabyte), made in steps
// so the test never holds the unpacked text.
inline std::vector<std::uint8_t> GzipOfZeros(std::size_t size) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1024 * 1024, '\0');
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> chunk(64 * 1024);
    for (std::size_t left = size;;) {
        const std::size_t step = std::min(left, zeros.size());
        left -= step;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(step);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do { // zlib's own loop: call again while the output was filled
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            deflate(&stream, flush);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH) {
            break;
        }
    }
    deflateEnd(&stream);
    return out;
}

// The most memory this process has held at once so far, in megabytes; a test compares it before and after
// its work (a sanitizer build holds half a gigabyte before any).
inline long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace Brannok::Testing
