#include "platform/host/offscreen_host.h"
#include "presentation/camera/fight_camera.h"
#include "presentation/camera/fixed_court.h"
#include "presentation/fighter/sparring.h"
#include "presentation/looks/arena/arena.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

using namespace Kestrava;
using namespace Kestrava::Engine;

/// Both fighters in the arena, in the court of a portrait screen as wide as the benchmark's argument.
struct Court {
    explicit Court(const benchmark::State& state) : width(static_cast<float>(state.range(0))) {
        Varkos::CreateFightCamera(host.GetScene());
        host.Step();
        host.Draw();
    }

    float width;
    OffscreenHost host{Vec2(width, width * 845 / 390)};
    FixedCourt court{host.GetScene(), {0, width, width, width * 10 / 16}, width * 21 / 390};
    ArenaEnvironment::ArenaEnvironmentController& arena = ArenaEnvironment::CreateArena(host.GetScene());
    Varkos::Fighter::Sparring sparring{host.GetScene()};
};

void DrawCourt(benchmark::State& state) {
    Court court(state);
    for (auto _ : state)
        court.host.Draw();
}

/// The frame in which the backdrop is painted anew, with its textures already read.
void DrawCourtAfterAnArenaChange(benchmark::State& state) {
    Court court(state);
    int frame = 0;
    for (auto _ : state) {
        court.arena.ApplyArena(1 + ++frame % 2);
        court.host.Draw();
    }
}

/// The frames that follow an arena's change, one after another as the game draws them, and the longest of them on the
/// processor.
void DrawCourtAsTheArenaChanges(benchmark::State& state) {
    Court court(state);
    int arena = 1;
    double longest = 0;
    for (auto _ : state) {
        court.arena.ApplyArena(arena = 3 - arena);
        for (int frame = 0; frame < 90; ++frame) {
            court.host.Step();
            timespec start{}, end{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
            court.host.Draw();
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
            longest = std::max(longest, (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6);
        }
    }
    state.counters["longest_frame_ms"] = longest;
}

// The CPU time is that of all the rasteriser's threads together.
BENCHMARK(DrawCourt)->Arg(390)->Arg(540)->Arg(900)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(DrawCourtAsTheArenaChanges)->Arg(540)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawCourtAfterAnArenaChange)->Arg(540)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
