// Speed of the balance simulator against real time: the casual strategy plays a new game on the
// shipped content, with every rule and no interface. The bar is 10 000 times real time (ten game hours in
// under 3.6 s); the "x_real_time" counter reports it.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "sim/CasualStrategy.h"
#include "sim/Simulator.h"

namespace {

// Game hours per run.
constexpr double HOURS = 10;
// The sponsor card's watch time (the casual strategy watches none).
constexpr float AD_SECONDS = 15;

void BM_SimulateTenCasualHours(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const Brannok::GameContent content =
        Brannok::ContentLoader::Load(Engine::Resources(std::string(BRANNOK_SOURCE_DIR) + "/data"));
    const Brannok::Simulator simulator(content, AD_SECONDS);
    double seconds = 0;
    for (auto _ : state) {
        Brannok::CasualStrategy casual;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(simulator.Run(casual, HOURS, 1).Rows().size());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_real_time"] = HOURS * 3600.0 * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(BM_SimulateTenCasualHours)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
