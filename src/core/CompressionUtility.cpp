#include "core/CompressionUtility.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <zlib.h>

#include "platform/engine/Log.h"

namespace Brannok {

namespace {

// gzip framing for deflateInit2 / inflateInit2: 15 window bits plus 16.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 64 * 1024;
// The first output buffer follows the size the gzip trailer announces, within what deflate can reach
// from the input (about 1032:1) and a fixed cap, so a damaged trailer cannot claim a huge buffer.
constexpr std::size_t MAX_EXPANSION = 1032;
constexpr std::size_t MAX_FIRST_BUFFER = 64 * 1024 * 1024;
// Bytes handed to one inflate call; zlib counts them in 32 bits.
constexpr std::size_t MAX_STEP = std::size_t{1} << 30;
// A gzip stream has a 10-byte header and an 8-byte trailer.
constexpr std::size_t GZIP_FRAMING = 18;

bool failNextCompression = false;

// A zlib failure with the call that produced it.
class ZlibError : public std::runtime_error {
public:
    ZlibError(const std::string& message, std::string context)
        : std::runtime_error(message), Context(std::move(context)) {}
    std::string Context;
};

std::string ZlibMessage(int code, const z_stream& stream) {
    if (stream.msg != nullptr) {
        return stream.msg;
    }
    switch (code) {
    case Z_BUF_ERROR:
        return "unexpected end of data";
    case Z_MEM_ERROR:
        return "out of memory";
    case Z_DATA_ERROR:
        return "invalid compressed data";
    case Z_STREAM_ERROR:
        return "invalid stream state";
    default:
        return "zlib error " + std::to_string(code);
    }
}

// A zlib stream kept for the thread, one for compressing and one for decompressing: setting one up takes
// its tables (a quarter of a megabyte to compress) from the heap and hands them back, which costs about as
// much as compressing a save; a kept one is only reset. Kind is Compressor or Decompressor below.
template <class Kind> class KeptStream {
public:
    KeptStream() = default;
    KeptStream(const KeptStream&) = delete;
    KeptStream& operator=(const KeptStream&) = delete;
    ~KeptStream() { Drop(); }

    // The stream, ready for a new gzip stream; throws ZlibError when it cannot be set up.
    z_stream& Fresh() {
        const int code = _ready ? Kind::Reset(&_stream) : Kind::Init(&_stream);
        if (code != Z_OK) {
            const std::string message = ZlibMessage(code, _stream);
            Drop();
            throw ZlibError(message, Kind::INIT_CONTEXT);
        }
        _ready = true;
        return _stream;
    }
    // Lets go of a stream that failed, so the next call sets up a new one.
    void Drop() {
        if (_ready) {
            Kind::End(&_stream);
        }
        _stream = z_stream{};
        _ready = false;
    }

private:
    z_stream _stream{};
    bool _ready = false;
};

// How a compressing stream is set up (gzip, the default level), reset and ended.
struct Compressor {
    static constexpr const char* INIT_CONTEXT = "CompressionUtility::CompressString deflateInit2";
    static int Init(z_stream* s) {
        return deflateInit2(s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
    }
    static int Reset(z_stream* s) { return deflateReset(s); }
    static int End(z_stream* s) { return deflateEnd(s); }
};

// How a decompressing stream is set up (gzip), reset and ended.
struct Decompressor {
    static constexpr const char* INIT_CONTEXT = "CompressionUtility::DecompressString inflateInit2";
    static int Init(z_stream* s) { return inflateInit2(s, GZIP_WINDOW_BITS); }
    static int Reset(z_stream* s) { return inflateReset(s); }
    static int End(z_stream* s) { return inflateEnd(s); }
};

std::vector<std::uint8_t> Deflate(const std::string& text) {
    if (failNextCompression) {
        failNextCompression = false;
        throw ZlibError("compressor unavailable", "CompressionUtility::CompressString deflateInit2");
    }
    thread_local KeptStream<Compressor> deflater;
    z_stream& stream = deflater.Fresh();
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int code = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    if (code != Z_STREAM_END) {
        const std::string message = ZlibMessage(code, stream);
        deflater.Drop();
        throw ZlibError(message, "CompressionUtility::CompressString deflate");
    }
    out.resize(written);
    return out;
}

// The uncompressed size stored (modulo 2^32) in the last four bytes of a gzip stream, bounded for use as
// a first buffer size.
std::size_t FirstBufferSize(const std::vector<std::uint8_t>& data) {
    if (data.size() < GZIP_FRAMING) {
        return CHUNK;
    }
    const std::size_t n = data.size();
    const std::size_t stated = data[n - 4] | (data[n - 3] << 8) | (data[n - 2] << 16) |
                               (static_cast<std::size_t>(data[n - 1]) << 24);
    return std::clamp<std::size_t>(stated, 1, std::min(MAX_FIRST_BUFFER, n * MAX_EXPANSION));
}

// The unpacked text passed the bound.
class TooLongError : public ZlibError {
public:
    explicit TooLongError(std::size_t maxSize)
        : ZlibError("the text is longer than " + std::to_string(maxSize) + " bytes",
                    "CompressionUtility::DecompressString inflate") {}
};

std::string Inflate(const std::vector<std::uint8_t>& data, std::size_t maxSize) {
    if (data.empty()) {
        throw ZlibError("no data", "CompressionUtility::DecompressString input");
    }
    thread_local KeptStream<Decompressor> inflater;
    z_stream& stream = inflater.Fresh();
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    // Inflate straight into the result, doubling it whenever zlib fills it before the stream ends; one
    // byte past the bound is room enough to notice a text that is too long.
    const std::size_t room = maxSize + 1;
    std::string text(std::min(FirstBufferSize(data), room), '\0');
    int code = Z_OK;
    do {
        if (stream.total_out == text.size()) {
            if (text.size() == room) {
                inflater.Drop();
                throw TooLongError(maxSize);
            }
            text.resize(text.size() > room / 2 ? room : text.size() * 2);
        }
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(std::min(MAX_STEP, text.size() - stream.total_out));
        code = inflate(&stream, Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END) {
            const std::string message = ZlibMessage(code, stream);
            inflater.Drop();
            throw ZlibError(message, "CompressionUtility::DecompressString inflate");
        }
    } while (code != Z_STREAM_END);
    text.resize(stream.total_out);
    const bool trailing = stream.avail_in != 0;
    if (text.size() > maxSize) {
        throw TooLongError(maxSize);
    }
    if (trailing) {
        throw ZlibError("data after the end of the gzip stream",
                        "CompressionUtility::DecompressString inflate");
    }
    return text;
}

void Warn(std::string_view what, const std::exception& e, std::string_view context) {
    Engine::Log::Warning(std::string(what) + e.what() + " : " + std::string(context));
}

} // namespace

std::vector<std::uint8_t> CompressionUtility::CompressString(const std::string& text) {
    try {
        return Deflate(text);
    } catch (const ZlibError& e) {
        Warn("Can't CompressString: ", e, e.Context);
    } catch (const std::exception& e) {
        Warn("Can't CompressString: ", e, "CompressionUtility::CompressString");
    }
    return {};
}

std::string CompressionUtility::DecompressString(const std::vector<std::uint8_t>& compressedData,
                                                 std::size_t maxSize, bool* tooLong) {
    if (tooLong != nullptr) {
        *tooLong = false;
    }
    try {
        return Inflate(compressedData, std::min(maxSize, std::numeric_limits<std::size_t>::max() - 1));
    } catch (const TooLongError& e) {
        if (tooLong != nullptr) {
            *tooLong = true;
        }
        Warn("Can't DecompressString: ", e, e.Context);
    } catch (const ZlibError& e) {
        Warn("Can't DecompressString: ", e, e.Context);
    } catch (const std::exception& e) {
        Warn("Can't DecompressString: ", e, "CompressionUtility::DecompressString");
    }
    return {};
}

void CompressionUtility::FailNextCompression_ForTests() {
    failNextCompression = true;
}

} // namespace Brannok
