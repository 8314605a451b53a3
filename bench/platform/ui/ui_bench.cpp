/*
 * Times the UI at three depths: layout alone on a long list, a frame's preparation without
 * rasterising, and whole frames drawn by the gallery's host. The list benchmarks each build their
 * own LongList, which is laid out before timing starts. The frame benchmarks change the gallery,
 * step its host and then flatten or draw the result; DrawFrame takes the change as a function, so
 * one loop serves three kinds of motion.
 */
#include "platform/ui/gallery.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/paint/flatten.h"
#include "platform/ui/paint/tile_map.h"
#include "platform/ui/tree/node.h"

#include <benchmark/benchmark.h>

namespace Kestrava::Engine {
namespace {

/// 2,000 elements: a list of 250 rows of eight, half of them labels.
struct LongList {
    // The order matters: the panel is built from the context, and the list is added to the panel's
    // root.
    UiContext ui;
    Panel panel{ui};
    Element list = panel.Root().Add(ScrollView::Create());

    LongList() {
        ui.AddSheet(".row { flex-direction: row; align-items: center; gap: 8px; padding: 8px }"
                    ".icon { width: 40px; height: 40px } .texts { flex: 1 } .button { padding: 6px 12px }",
                    "bench.css");
        for (int row = 0; row < 250; ++row) {
            list.Add(Div("row", {Div("icon"), Div("texts", {Label("Otis Brandt"), Label("+25% Striking")}),
                                 Div("button", {Label("Hire"), Label("42K")})}));
        }
        ui.UpdateLayout();
    }
};

void FullLayout(benchmark::State& state) {
    LongList screen;
    const std::vector<Element> all = screen.list.FindAll("*");
    for (auto _ : state) {
        // Forgetting each element's layout and invalidating the list are both inside the loop, so
        // their cost is part of the measured time.
        for (const Element& element : all) {
            element.Live()->layout.Forget();
        }
        Ui::InvalidateLayout(*screen.list.Live());
        screen.ui.UpdateLayout();
    }
}

void LayoutAfterOneLabelChanged(benchmark::State& state) {
    LongList screen;
    const Element label = screen.list.Child(100).FindLabels().back();
    int count = 0;
    for (auto _ : state) {
        // The count gives a new text on every pass, so no pass sets the label to what it already
        // shows.
        label.SetText(std::to_string(++count));
        screen.ui.UpdateLayout();
    }
}

void UnchangedFrame(benchmark::State& state) {
    LongList screen;
    // A copy taken after the list is built, so that the counters below leave out the work of
    // building it.
    const UiContext::Counters before = screen.ui.Work();
    for (auto _ : state) {
        screen.ui.Update(0.0);
    }
    // Plain totals over all iterations, not averages for a frame.
    state.counters["layouts"] = static_cast<double>(screen.ui.Work().layouts - before.layouts);
    state.counters["shapings"] = static_cast<double>(screen.ui.Work().shapings - before.shapings);
}

using Change = void (*)(const Element& root, int frame);

void TickCounters(const Element& root, int frame) {
    root.Get("counter").SetText("Ends in " + std::to_string(frame));
    // The width runs from 0 to 89 percent and starts again: frame 89 gives 89, frame 90 gives 0.
    root.Get("bar").SetWidth(Percent(static_cast<float>(frame % 90)));
}

void Scroll(const Element& root, int frame) {
    ScrollView(root.Get("list")).SetOffset({0, frame % 100});
}

void MoveEverything(const Element& root, int frame) {
    // Alternates between 0 and 1, so the whole tree is in a new place each frame without drifting
    // away.
    root.SetTranslate({0, frame % 2});
}

/// The time is that of all the rasteriser's threads together.
void DrawFrame(benchmark::State& state, Change change) {
    Gallery gallery;
    // Drawn once before the loop, to keep the first frame's cost out of the timing.
    gallery.host.Draw();
    int frame = 0;
    for (auto _ : state) {
        change(gallery.root, ++frame);
        gallery.host.Step();
        gallery.host.Draw();
    }
}

/// Our own share of such a frame: style, layout, flattening and finding the damage.
void PrepareFrame(benchmark::State& state) {
    Gallery gallery;
    // The shapes and tiles outlive each pass, because damage is found against the frame before.
    std::vector<Ui::Shape> shapes;
    Ui::TileMap tiles;
    int frame = 0;
    for (auto _ : state) {
        TickCounters(gallery.root, ++frame);
        gallery.host.Step();
        Ui::Flatten(gallery.ui.Services(), shapes);
        benchmark::DoNotOptimize(tiles.Update(shapes, gallery.ui.ScreenSize()));
    }
}

BENCHMARK(FullLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(LayoutAfterOneLabelChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(UnchangedFrame);
BENCHMARK(PrepareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, Counters, TickCounters)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawFrame, Scrolling, Scroll)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawFrame, Everything, MoveEverything)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
} // namespace Kestrava::Engine
