#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Event.h"

// Cost of raising a notification to ten subscribers, the common size of a game-manager notification.
static void BM_EventRaiseTen(benchmark::State& state) {
    Engine::Event<int> event;
    std::vector<Engine::Subscription> subs;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        subs.push_back(event.Subscribe([&sum](int v) { sum += v; }));
    }
    for (auto _ : state) {
        event.Raise(1);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaiseTen);
