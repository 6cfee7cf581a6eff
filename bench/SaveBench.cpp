// Cost of saving and loading the game state, each against plain zlib on the same JSON text.
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "core/Config.h"
#include "core/SaveCodec.h"

namespace {

using namespace Brannok;

// Encoding and decoding share this one key, so the text that Encode makes during setup can be read
// back by DecodeBase64.
const std::string KEY = Config::DEFAULT_HASH;

// A state of the given size: item stacks, tasks, and the other lists a player fills over time.
GameState MakeState(int items, int tasks) {
    GameState state;
    PlayerState& player = state.PlayerState;
    player.CurrentCave = "C007";
    player.Money = 987654;
    player.PlaytimeSeconds = 12345.5f;
    PickaxeState pickaxe;
    pickaxe.DamageLevel = 14;
    pickaxe.Runes[0] = PickaxeRuneState{"IF001", 3};
    player.PickaxeState = pickaxe;
    GameShopState shop;
    // Four shop items with the numbers 0, 100, 200 and 300 and the same discount text.
    for (int i = 0; i < 4; ++i) {
        shop.Items.push_back(ShopItemState{"H00" + std::to_string(i), 1, 100 * i, "30%"});
    }
    player.GameShop = shop;
    for (int i = 0; i < 7; ++i) {
        CaveState cave;
        cave.Id = "C00" + std::to_string(i + 1);
        cave.Level = 1 + i;
        cave.CurrentDepth = 10 * i;
        player.CaveStates.push_back(cave);
    }
    for (int i = 0; i < 20; ++i) {
        player.RebirthUpgradeStates.push_back(RebirthUpgradeState{"upgrade_" + std::to_string(i), i % 4});
        player.ResourceItems.push_back(ResourceItemState{"R0" + std::to_string(i), 40 * i});
    }
    // Counts cycle from 1 to 9 and each third item carries a bonus text, so the stacks are not all
    // alike for the compressor. Item 12 becomes "I12" with count 4 and "25%"; item 13 gets count 5
    // and an empty text.
    for (int i = 0; i < items; ++i) {
        player.Items.push_back(ItemState{"I" + std::to_string(i), 1 + i % 9, i % 3 == 0 ? "25%" : ""});
    }
    for (int i = 0; i < tasks; ++i) {
        player.Tasks.push_back(
            TaskState{"T" + std::to_string(i), TaskFilterType::C007, "B001", false, i, 100, 250});
    }
    return state;
}

// Maps the benchmark argument to a size: 0 gives 60 item stacks and 15 tasks, any other value 1000
// and 200. The content depends on nothing else, so runs with the same argument work on equal
// states.
GameState StateFor(const benchmark::State& bench) {
    return bench.range(0) == 0 ? MakeState(60, 15) : MakeState(1000, 200);
}

std::vector<Bytef> ZlibCompress(const std::string& text) {
    // compressBound gives the largest size the output can need. compress2 takes it as the room
    // available and overwrites it with the bytes written, which is why the vector is cut to size
    // afterwards.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<Bytef> out(size);
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
              Z_DEFAULT_COMPRESSION);
    out.resize(size);
    return out;
}

// The state is built once outside the loop, but turning it into text is part of Encode and so part
// of the measured time.
void SaveGameEncoding(benchmark::State& bench) {
    const GameState state = StateFor(bench);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(SaveCodec::Encode(state, KEY));
    }
}

// The JSON text is made before the loop, so only the compression is timed, along with the
// allocation of its output buffer.
void ZlibCompression(benchmark::State& bench) {
    const std::string json = SaveCodec::ToText(StateFor(bench));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ZlibCompress(json));
    }
}

void SaveGameDecoding(benchmark::State& bench) {
    const std::string local = SaveCodec::Encode(StateFor(bench), KEY).Base64;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(SaveCodec::DecodeBase64(local, KEY));
    }
}

// zlib's format as used here doesn't tell the reader how long the text was, so the buffer takes
// its size from the original JSON and is reused by each pass.
void ZlibDecompression(benchmark::State& bench) {
    const std::string json = SaveCodec::ToText(StateFor(bench));
    const std::vector<Bytef> compressed = ZlibCompress(json);
    std::string out(json.size(), '\0');
    for (auto _ : bench) {
        // uncompress replaces size with the number of bytes it wrote, so it must be set to the
        // full capacity again before each call.
        uLongf size = static_cast<uLongf>(out.size());
        uncompress(reinterpret_cast<Bytef*>(out.data()), &size, compressed.data(),
                   static_cast<uLong>(compressed.size()));
        benchmark::DoNotOptimize(out);
    }
}

// Runs the codec and plain zlib in turn, iteration by iteration, so a change in the machine's speed moves
// both alike; reports each one's mean time and "ratio", the codec's time over zlib's.
template <class Codec, class Zlib> void Paired(benchmark::State& bench, Codec&& codec, Zlib&& zlib) {
    using Clock = std::chrono::steady_clock;
    // Both sums cover the same iterations, which lets the ratio below be taken from the totals.
    Clock::duration codecTime{};
    Clock::duration zlibTime{};
    for (auto _ : bench) {
        const Clock::time_point start = Clock::now();
        codec();
        // One reading ends the codec's share and starts zlib's, so no time between the two calls
        // is lost.
        const Clock::time_point middle = Clock::now();
        zlib();
        codecTime += middle - start;
        zlibTime += Clock::now() - middle;
    }
    const auto micros = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    // kAvgIterations divides the total by the number of iterations when reporting: 600 µs over 3
    // iterations shows as 200. The ratio needs no such flag, because the iteration count cancels
    // out: totals of 900 and 600 give 1.5.
    bench.counters["codec_us"] = benchmark::Counter(micros(codecTime), benchmark::Counter::kAvgIterations);
    bench.counters["zlib_us"] = benchmark::Counter(micros(zlibTime), benchmark::Counter::kAvgIterations);
    bench.counters["ratio"] = micros(codecTime) / micros(zlibTime);
}

// The codec starts from the state and zlib from the finished text, so the ratio also contains the
// cost of writing the JSON.
void EncodingToZlib(benchmark::State& bench) {
    const GameState state = StateFor(bench);
    const std::string json = SaveCodec::ToText(state);
    Paired(
        bench, [&] { benchmark::DoNotOptimize(SaveCodec::Encode(state, KEY)); },
        [&] { benchmark::DoNotOptimize(ZlibCompress(json)); });
}

// Both sides start from data prepared once from the same state. The codec has to get from Base64
// text back to a state, while zlib only restores the JSON text.
void DecodingToZlib(benchmark::State& bench) {
    const GameState state = StateFor(bench);
    const std::string local = SaveCodec::Encode(state, KEY).Base64;
    const std::string json = SaveCodec::ToText(state);
    const std::vector<Bytef> compressed = ZlibCompress(json);
    std::string out(json.size(), '\0');
    Paired(
        bench, [&] { benchmark::DoNotOptimize(SaveCodec::DecodeBase64(local, KEY)); },
        [&] {
            uLongf size = static_cast<uLongf>(out.size());
            uncompress(reinterpret_cast<Bytef*>(out.data()), &size, compressed.data(),
                       static_cast<uLong>(compressed.size()));
            benchmark::DoNotOptimize(out);
        });
}

// Argument 0: a mid-game state; 1: a large one (1 000 item stacks, 200 tasks).
BENCHMARK(SaveGameEncoding)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZlibCompression)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveGameDecoding)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZlibDecompression)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodingToZlib)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodingToZlib)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
