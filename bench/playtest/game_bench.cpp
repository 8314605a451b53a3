#include "base/log.h"
#include "base/temp_folder.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "playtest/played_game.h"
#include "playtest/process_memory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

// The whole game at 540×1170. The counters are milliseconds and megabytes.
namespace {

using namespace Kestrava;
using namespace Kestrava::Playtest;

constexpr int FramesMeasured = 3600; ///< A minute: a few fights and the pauses between them.
constexpr double LoadingSeconds = 4;

struct NewGame {
    void ReachTheHomeScreen() {
        game.Host().Run(LoadingSeconds);
        game.Press(game.Reach("daily-close"), 0);
    }

    TempFolder folder;
    PlayedGame game{{.dataPath = folder.Path(), .startUtc = 1'780'315'200}};
};

/// How long a piece of work took each time, on one of the system's clocks.
class Timings {
public:
    explicit Timings(clockid_t clock) : _clock(clock) {}

    void Start() { _started = Now(); }
    void Stop() { _milliseconds.push_back(Now() - _started); }

    void Report(benchmark::State& state, const std::string& name) {
        std::ranges::sort(_milliseconds);
        state.counters[name + "_median"] = _milliseconds[_milliseconds.size() / 2];
        state.counters[name + "_p99"] = _milliseconds[_milliseconds.size() * 99 / 100];
    }

private:
    double Now() const {
        timespec time{};
        clock_gettime(_clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    clockid_t _clock;
    double _started = 0;
    std::vector<double> _milliseconds;
};

/// It comes first and runs once, because only the first start of a process loads the graphics driver.
void StartToFirstFrame(benchmark::State& state) {
    std::optional<NewGame> started;
    for (auto _ : state)
        started.emplace().game.Host().Draw();
}

/// "own" is the game's work without drawing, in processor time. "frame" is work and drawing on the wall clock, and
/// "frame_cpu" the processor time of the same over all the rasteriser's threads, which a busy machine distorts less.
void MeasureFrames(benchmark::State& state, Engine::OffscreenHost& host) {
    Timings own(CLOCK_THREAD_CPUTIME_ID);
    Timings frame(CLOCK_MONOTONIC);
    Timings frameCpu(CLOCK_PROCESS_CPUTIME_ID);
    host.Draw();
    for (auto _ : state) {
        frameCpu.Start();
        frame.Start();
        own.Start();
        host.Step();
        own.Stop();
        host.Draw();
        frame.Stop();
        frameCpu.Stop();
    }
    own.Report(state, "own");
    frame.Report(state, "frame");
    frameCpu.Report(state, "frame_cpu");
    state.counters["resident"] = ProcessMemory::Now().resident;
}

void FramesDuringFights(benchmark::State& state) {
    NewGame started;
    started.ReachTheHomeScreen();
    MeasureFrames(state, started.game.Host());
}

void Halt(Engine::Component& component) {
    component.SetEnabled(false);
    component.StopAllRoutines();
}

/// Without the fighters and the court. The fights go on by the machine's own timer, so the counters still move.
void FramesOfTheHomeScreenAlone(benchmark::State& state) {
    const LogCapture silence; // The stage complains of its missing fighters.
    NewGame started;
    started.ReachTheHomeScreen();
    Engine::Scene& scene = started.game.Host().GetScene();
    Engine::Camera::Main(scene)->SetEnabled(false);
    for (Engine::Animator* fighter : scene.FindComponents<Engine::Animator>())
        fighter->GetObject().SetActive(false);
    Core::GameRoot& root = started.game.Root();
    Halt(dynamic_cast<Engine::Component&>(root.FightPlayback()));
    Halt(dynamic_cast<Engine::Component&>(root.FighterFlow()));
    Halt(dynamic_cast<Engine::Component&>(root.Fights()));
    root.Machine().SetPlaybackDrivenCompletion(false);
    MeasureFrames(state, started.game.Host());
}

BENCHMARK(StartToFirstFrame)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FramesDuringFights)->Iterations(FramesMeasured)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FramesOfTheHomeScreenAlone)->Iterations(FramesMeasured)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
