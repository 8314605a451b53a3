/*
 * Times the balance simulation with one seed on one worker, then with eight seeds on one worker
 * and on eight, so that the last two show what the extra threads gain.
 */
#include "balance_sim/sim_runner.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace Kestrava::BalanceSim {

namespace {

double PeakMegabytes() {
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, as the process's peak so far: a later case never reports
    // less than an earlier one.
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// 100 active hours of the observed profile for each seed.
void HundredHours(benchmark::State& state) {
    const SimRunner runner{
        .profile = SimProfile::Observed(),
        .data = SimData::FromAssets(),
        .seeds = static_cast<int>(state.range(0)),
        .activeHours = 100,
        .workers = static_cast<unsigned>(state.range(1)),
    };
    double activeHours = 0;
    for (auto _ : state) {
        for (const SimSeedResult& result : runner.Run()) {
            activeHours += result.activeHours;
        }
    }
    // kIsRate divides by the elapsed time, here the wall clock: 800 simulated hours are 2,880,000
    // seconds, which in 10 seconds make 288,000.
    state.counters["timesRealTime"] = benchmark::Counter(activeHours * 3600, benchmark::Counter::kIsRate);
    state.counters["peakMB"] = PeakMegabytes();
}

BENCHMARK(HundredHours)
    ->ArgNames({"seeds", "workers"})
    ->Args({1, 1})
    ->Args({8, 1})
    ->Args({8, 8})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Kestrava::BalanceSim
