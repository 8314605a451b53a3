#include "base/log.h"
#include "base/temp_folder.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "playtest/played_game.h"
#include "playtest/process_memory.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <thread>

#include <sys/resource.h>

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

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// How long a piece of work took each time, on one of the system's clocks, in the order in which it was done.
class Timings {
public:
    explicit Timings(clockid_t clock) : _clock(clock) {}

    void Start() { _started = Now(); }
    void Stop() { _milliseconds.push_back(Now() - _started); }
    double Last() const { return _milliseconds.back(); }
    double Total() const { return std::accumulate(_milliseconds.begin(), _milliseconds.end(), 0.0); }

    void Report(benchmark::State& state, const std::string& name) const {
        std::vector<double> sorted = _milliseconds;
        std::ranges::sort(sorted);
        state.counters[name + "_median"] = sorted[sorted.size() / 2];
        state.counters[name + "_p99"] = sorted[sorted.size() * 99 / 100];
    }

    /// The longest after the first `skipped`.
    void ReportWorst(benchmark::State& state, const std::string& name, std::size_t skipped) const {
        const auto from = _milliseconds.begin() + static_cast<std::ptrdiff_t>(std::min(skipped, _milliseconds.size()));
        state.counters[name] = from == _milliseconds.end() ? 0 : *std::max_element(from, _milliseconds.end());
    }

private:
    double Now() const { return MillisecondsOn(_clock); }

    clockid_t _clock;
    double _started = 0;
    std::vector<double> _milliseconds;
};

/// Where a frame's time went, so that a long frame can be told apart: work that grew, work that waited, or a thread
/// that the machine's other work kept off its core.
class FramePhases {
public:
    /// Worst frames that are listed.
    static constexpr std::size_t Listed = 8;

    /// Where one phase of the frame ends.
    struct Mark {
        double wall = 0;
        double cpu = 0; ///< Of the game's thread.
        rusage usage{};
    };

    static Mark Now() {
        Mark mark{.wall = MillisecondsOn(CLOCK_MONOTONIC), .cpu = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID)};
        getrusage(RUSAGE_THREAD, &mark.usage);
        return mark;
    }

    /// The frame that began at `start`, whose steps, world and UI ended at the other marks.
    void Add(const Mark& start, const Mark& stepped, const Mark& world, const Mark& ui, double processCpu,
             double lateWake) {
        const auto delta = [](const Mark& from, const Mark& to) {
            return Phase{to.wall - from.wall, to.cpu - from.cpu};
        };
        _frames.push_back({.index = _frames.size(),
                           .step = delta(start, stepped),
                           .world = delta(stepped, world),
                           .ui = delta(world, ui),
                           .processCpu = processCpu,
                           .lateWake = lateWake,
                           .waits = ui.usage.ru_nvcsw - start.usage.ru_nvcsw,
                           .preempted = ui.usage.ru_nivcsw - start.usage.ru_nivcsw,
                           .faults = ui.usage.ru_minflt - start.usage.ru_minflt});
    }

    /// The median and p99 of drawing the world and the UI, on the game's thread.
    void Report(benchmark::State& state) const {
        const auto report = [&](const std::string& name, auto phase) {
            std::vector<double> sorted;
            for (const Frame& frame : _frames)
                sorted.push_back((frame.*phase).cpu);
            std::ranges::sort(sorted);
            state.counters[name + "_median"] = sorted[sorted.size() / 2];
            state.counters[name + "_p99"] = sorted[sorted.size() * 99 / 100];
        };
        report("world_cpu", &Frame::world);
        report("ui_cpu", &Frame::ui);
    }

    /// The longest frames after the first `skipped`, phase by phase, and how late the host woke for each; then those
    /// that took the game's thread the most processor time, which the machine's other work barely changes, so that
    /// the game's own long frames show even on a busy machine.
    void Print(std::size_t skipped) const {
        PrintWorst(skipped, "The longest frames after the first second", &Frame::Wall);
        PrintWorst(skipped, "The frames after the first second with the most work on the game's thread",
                   &Frame::ThreadCpu);
        double latest = 0;
        for (const Frame& frame : _frames)
            latest = std::max(latest, frame.lateWake);
        std::fprintf(stderr, "The latest wake-up after a frame's sleep: %.1f ms\n", latest);
    }

private:
    struct Phase {
        double wall = 0;
        double cpu = 0;
    };
    struct Frame {
        std::size_t index = 0;
        Phase step, world, ui;
        double processCpu = 0; ///< Of all the process's threads, over the whole frame.
        double lateWake = 0;   ///< How long after its time the sleep before this frame ended.
        long waits = 0;
        long preempted = 0;
        long faults = 0;

        double Wall() const { return step.wall + world.wall + ui.wall; }
        double ThreadCpu() const { return step.cpu + world.cpu + ui.cpu; }
    };

    void PrintWorst(std::size_t skipped, const char* title, double (Frame::*measure)() const) const {
        std::vector<Frame> worst(_frames.begin() + static_cast<std::ptrdiff_t>(std::min(skipped, _frames.size())),
                                 _frames.end());
        const auto larger = [&](const Frame& a, const Frame& b) { return (a.*measure)() > (b.*measure)(); };
        const std::size_t shown = std::min(Listed, worst.size());
        std::partial_sort(worst.begin(), worst.begin() + static_cast<std::ptrdiff_t>(shown), worst.end(), larger);
        std::fprintf(stderr,
                     "%s (ms, wall/the game's thread; \"process\" is all threads):\n"
                     "%6s %8s %13s %13s %13s %8s %6s %5s %9s %6s\n",
                     title, "frame", "wall", "step", "world", "ui", "process", "woke", "waits", "preempted", "faults");
        for (std::size_t rank = 0; rank < shown; ++rank) {
            const Frame& frame = worst[rank];
            std::fprintf(stderr, "%6zu %8.1f %6.1f/%6.1f %6.1f/%6.1f %6.1f/%6.1f %8.1f %6.1f %5ld %9ld %6ld\n",
                         frame.index, frame.Wall(), frame.step.wall, frame.step.cpu, frame.world.wall, frame.world.cpu,
                         frame.ui.wall, frame.ui.cpu, frame.processCpu, frame.lateWake, frame.waits, frame.preempted,
                         frame.faults);
        }
    }

    std::vector<Frame> _frames;
};

/// It comes first and runs once, because only the first start of a process loads the graphics driver.
void StartToFirstFrame(benchmark::State& state) {
    std::optional<NewGame> started;
    for (auto _ : state)
        started.emplace().game.Host().Draw();
}

long PagesFaultedIn() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

/// Frames at the game's own pace, after the first one drawn: each is given a sixtieth of a second of the wall clock,
/// and the process sleeps out what is left of it, as a window's host does, so that whatever the graphics driver's
/// threads do while they wait is counted too.
///
/// "own" is the game's work without drawing, in processor time. "frame" is work and drawing on the wall clock, and
/// "frame_cpu" the processor time of the same over all the rasteriser's threads, which a busy machine distorts less.
/// "frame_worst" is the longest frame after the first second. "process_cpu" is the whole process's processor time for
/// each second of the game, in percent of one core. "page_faults" is how many pages of memory the process took afresh
/// from the system in a frame, on average: each is cleared and mapped by the system on the process's time.
///
/// "world_cpu" and "ui_cpu" are the two parts of drawing, on the game's thread.
///
/// After the counters it lists the longest frames after the first second, each phase on the wall clock and on the
/// game's thread: a frame whose wall time its processor time does not explain waited for something, or was kept off
/// its core by the machine's other work ("preempted" counts how often).
void MeasureFrames(benchmark::State& state, Engine::OffscreenHost& host) {
    using Clock = std::chrono::steady_clock;
    constexpr auto FramePeriod = Clock::duration(std::chrono::seconds(1)) / Engine::OffscreenHost::FramesPerSecond;
    Timings own(CLOCK_THREAD_CPUTIME_ID);
    Timings frame(CLOCK_MONOTONIC);
    Timings frameCpu(CLOCK_PROCESS_CPUTIME_ID);
    Timings process(CLOCK_PROCESS_CPUTIME_ID);
    FramePhases phases;
    Engine::Scene& scene = host.GetScene();
    host.Draw(); // Opens the graphics context, which the loading screen hides.
    const long faultedBefore = PagesFaultedIn();
    process.Start();
    Clock::time_point nextFrame = Clock::now();
    double lateWake = 0;
    for (auto _ : state) {
        const FramePhases::Mark start = FramePhases::Now();
        frameCpu.Start();
        frame.Start();
        own.Start();
        host.Step();
        own.Stop();
        const FramePhases::Mark stepped = FramePhases::Now();
        // As the host draws, but waiting for the world to be done before the UI, so that each has its own time.
        scene.Phase(Engine::FramePhase::DrawWorld).Raise();
        glFinish();
        const FramePhases::Mark world = FramePhases::Now();
        scene.Phase(Engine::FramePhase::DrawUi).Raise();
        glFinish();
        const FramePhases::Mark ui = FramePhases::Now();
        frame.Stop();
        frameCpu.Stop();
        phases.Add(start, stepped, world, ui, frameCpu.Last(), lateWake);
        state.SetIterationTime(frame.Last() / 1e3);
        nextFrame = std::max(nextFrame + FramePeriod, Clock::now());
        std::this_thread::sleep_until(nextFrame);
        lateWake = std::chrono::duration<double, std::milli>(Clock::now() - nextFrame).count();
    }
    process.Stop();
    own.Report(state, "own");
    frame.Report(state, "frame");
    frameCpu.Report(state, "frame_cpu");
    frame.ReportWorst(state, "frame_worst", Engine::OffscreenHost::FramesPerSecond);
    const double gameSeconds = static_cast<double>(state.iterations()) / Engine::OffscreenHost::FramesPerSecond;
    state.counters["process_cpu"] = process.Total() / 1e3 / gameSeconds * 100;
    state.counters["page_faults"] = static_cast<double>(PagesFaultedIn() - faultedBefore) / state.iterations();
    state.counters["resident"] = ProcessMemory::Now().resident;
    phases.Report(state);
    phases.Print(Engine::OffscreenHost::FramesPerSecond);
    std::fprintf(
        stderr,
        "Against the aims: the whole process %.1f %% of one core (under 50); the longest frame after the first "
        "second %.1f ms (at most 20); a frame's p99 %.1f ms on the processor, %.1f ms on the wall clock (within "
        "16.7).\n",
        state.counters["process_cpu"].value, state.counters["frame_worst"].value, state.counters["frame_cpu_p99"].value,
        state.counters["frame_p99"].value);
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
BENCHMARK(FramesDuringFights)->Iterations(FramesMeasured)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FramesOfTheHomeScreenAlone)->Iterations(FramesMeasured)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
