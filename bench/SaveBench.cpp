// The save's encoding and decoding, each against plain zlib doing only the compression step on the same
// bytes. The states are real saves: the casual player's game after 1, 10 and 300 hours of the balance
// simulator (bench/saves, the state text as the game writes it).
//
// Encoding is the whole save (state text, masking, gzip, Base64) against one gzip compression of the masked
// text the codec compresses; decoding is the whole load of the local copy (Base64, gunzip, unmasking,
// reading the state) against one gunzip of the same compressed bytes. zlib keeps its streams between runs,
// so it is timed compressing, not setting up its tables. The codec and zlib are timed apart, each in blocks
// of runs, so neither slows the other's caches; "ratio" is the median block of the codec over the median
// block of zlib.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "core/Config.h"
#include "core/SaveCodec.h"
#include "platform/secure/SecureString.h"

namespace {

using namespace Brannok;

const std::string KEY = Config::DEFAULT_HASH;
// The saves, by the hours the player had played.
constexpr const char* SAVES[] = {"casual-1h.json", "casual-10h.json", "casual-300h.json"};
// Runs per timed block and blocks per benchmark run.
constexpr int BLOCK_RUNS = 200;
constexpr int BLOCKS = 9;
// gzip framing for deflateInit2 / inflateInit2: 15 window bits plus 16.
constexpr int GZIP_WINDOW_BITS = 15 + 16;

GameState ReadSave(const benchmark::State& bench) {
    const std::string path = std::string(BRANNOK_SOURCE_DIR "/bench/saves/") + SAVES[bench.range(0)];
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.empty()) {
        throw std::runtime_error("cannot read the save " + path);
    }
    return SaveCodec::FromText(text);
}

// Plain zlib with its stream kept between runs, so a run times the compression (or decompression) itself
// and not the setting up of zlib's tables, whose cost depends on how the heap stands.
class Zlib {
public:
    Zlib() {
        deflateInit2(&_deflate, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
        inflateInit2(&_inflate, GZIP_WINDOW_BITS);
    }
    ~Zlib() {
        deflateEnd(&_deflate);
        inflateEnd(&_inflate);
    }
    Zlib(const Zlib&) = delete;
    Zlib& operator=(const Zlib&) = delete;

    // One gzip stream of the bytes at the default level, as the codec makes it.
    std::vector<Bytef> Gzip(const std::string& bytes) {
        deflateReset(&_deflate);
        std::vector<Bytef> out(deflateBound(&_deflate, static_cast<uLong>(bytes.size())));
        _deflate.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        _deflate.avail_in = static_cast<uInt>(bytes.size());
        _deflate.next_out = out.data();
        _deflate.avail_out = static_cast<uInt>(out.size());
        deflate(&_deflate, Z_FINISH);
        out.resize(_deflate.total_out);
        return out;
    }

    // The bytes of one gzip stream, into a buffer of their known size.
    void Gunzip(const std::vector<Bytef>& compressed, std::string& out) {
        inflateReset(&_inflate);
        _inflate.next_in = const_cast<Bytef*>(compressed.data());
        _inflate.avail_in = static_cast<uInt>(compressed.size());
        _inflate.next_out = reinterpret_cast<Bytef*>(out.data());
        _inflate.avail_out = static_cast<uInt>(out.size());
        inflate(&_inflate, Z_FINISH);
    }

private:
    z_stream _deflate{};
    z_stream _inflate{};
};

// Times blocks of the codec and blocks of zlib in turn and reports each one's median time a run (in
// microseconds) and their ratio.
template <class Codec, class Zlib> void TimedApart(benchmark::State& bench, Codec&& codec, Zlib&& zlib) {
    using Clock = std::chrono::steady_clock;
    const auto block = [](auto& run) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < BLOCK_RUNS; ++i) {
            run();
        }
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / BLOCK_RUNS;
    };
    std::vector<double> codecTimes, zlibTimes;
    for (auto _ : bench) {
        codecTimes.push_back(block(codec));
        zlibTimes.push_back(block(zlib));
    }
    const auto median = [](std::vector<double> times) {
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                         times.end());
        return times[times.size() / 2];
    };
    const double codecMedian = median(codecTimes), zlibMedian = median(zlibTimes);
    bench.counters["codec_us"] = codecMedian;
    bench.counters["zlib_us"] = zlibMedian;
    bench.counters["ratio"] = codecMedian / zlibMedian;
}

void EncodingToZlib(benchmark::State& bench) {
    const GameState state = ReadSave(bench);
    const std::string masked = Toolkit::SecureString::EncryptToString(SaveCodec::ToText(state), KEY);
    bench.counters["bytes"] = static_cast<double>(masked.size());
    Zlib zlib;
    TimedApart(
        bench, [&] { benchmark::DoNotOptimize(SaveCodec::Encode(state, KEY)); },
        [&] { benchmark::DoNotOptimize(zlib.Gzip(masked)); });
}

void DecodingToZlib(benchmark::State& bench) {
    const GameState state = ReadSave(bench);
    const SaveCodec::Encoded saved = SaveCodec::Encode(state, KEY);
    const std::vector<Bytef> compressed(saved.Compressed.begin(), saved.Compressed.end());
    std::string out(Toolkit::SecureString::EncryptToString(saved.Json, KEY).size(), '\0');
    bench.counters["bytes"] = static_cast<double>(out.size());
    Zlib zlib;
    TimedApart(
        bench, [&] { benchmark::DoNotOptimize(SaveCodec::DecodeBase64(saved.Base64, KEY)); },
        [&] {
            zlib.Gunzip(compressed, out);
            benchmark::DoNotOptimize(out);
        });
}

// Argument: the save after 1 (0), 10 (1) and 300 (2) hours of play.
BENCHMARK(EncodingToZlib)
    ->ArgName("save")
    ->DenseRange(0, 2)
    ->Iterations(BLOCKS)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DecodingToZlib)
    ->ArgName("save")
    ->DenseRange(0, 2)
    ->Iterations(BLOCKS)
    ->Unit(benchmark::kMillisecond);

} // namespace
