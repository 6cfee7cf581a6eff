#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Node.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr int RUNNING_TWEENS = 10000;

// One frame of 10 000 running tweens: half plain values, half anchored moves of nodes, all eased and
// looping so none finishes while measured.
void BM_StepTenThousandTweens(benchmark::State& state) {
    Tween::TweenManager& manager = Tween::TweenManager::Current();
    std::vector<std::unique_ptr<Engine::Node>> nodes;
    std::vector<float> values(RUNNING_TWEENS / 2);
    for (int i = 0; i < RUNNING_TWEENS / 2; ++i) {
        float& value = values[i];
        Tween::Value(0, 1, 2, [&value](float v) { value = v; })
            ->SetEase(Tween::Ease::InOutSine)
            ->SetLoops(-1, Tween::LoopType::Yoyo);
        auto& node = *nodes.emplace_back(std::make_unique<Engine::Node>("n"));
        Tween::AnchorMove(node, {100, 200}, 3)->SetEase(Tween::Ease::OutQuad)->SetLoops(-1);
    }
    manager.Step(1.0f / 60); // every tween reads its start values once before measuring
    for (auto _ : state) {
        manager.Step(1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = manager.ActiveCount();
    manager.KillAll();
    manager.Step(0);
}

} // namespace

BENCHMARK(BM_StepTenThousandTweens)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
