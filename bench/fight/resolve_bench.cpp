#include "fight/fight_resolver.h"
#include "fight/sample_input.h"
#include <benchmark/benchmark.h>

namespace Kestrava::Fight {

namespace {

/// An even ladder fight, whose 25 scenarios run long. Goal: 0.5 ms.
void ResolveLadderFight(benchmark::State& state) {
    const FightInput input = SampleInput(1);
    Random rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(FightResolver::Resolve(input, rng));
}
BENCHMARK(ResolveLadderFight)->Unit(benchmark::kMillisecond);

/// A title that is handed to a hopeless player: all 250 scenarios go the distance in search of a knockout. Goal: 5 ms.
void ResolveTitleFightWithoutAKnockout(benchmark::State& state) {
    FightInput input = SampleInput(100, 10);
    input.winsOverEnemy = 1;
    const auto resolve = [&](int seed) {
        Random rng(seed);
        return FightResolver::Resolve(input, rng);
    };
    int seed = 0;
    while (resolve(seed).finishType == Core::FinishType::KO)
        ++seed;
    for (auto _ : state)
        benchmark::DoNotOptimize(resolve(seed));
}
BENCHMARK(ResolveTitleFightWithoutAKnockout)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Kestrava::Fight
