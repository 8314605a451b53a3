#include "base/temp_folder.h"
#include "playtest/played_game.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace Kestrava::Playtest {
namespace {

long PagesFaultedIn() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The graphics driver takes and frees megabytes of working memory in every frame. Memory that went back to the system
// at the end of one frame is faulted in and cleared again in the next, which costs the processor as much as drawing a
// good part of the picture, so a frame during fights must find nearly all of it in the heap.
TEST(FrameMemory, AFrameDuringFightsReusesTheMemoryOfTheLast) {
    TempFolder folder;
    PlayedGame game({.dataPath = folder.Path(), .startUtc = 1'780'315'200});
    Engine::OffscreenHost& host = game.Host();
    host.Run(4);
    game.Press(game.Reach("daily-close"), 0);
    for (int frame = 0; frame < Engine::OffscreenHost::FramesPerSecond; ++frame) {
        host.Step();
        host.Draw();
    }
    constexpr int Frames = 2 * Engine::OffscreenHost::FramesPerSecond;
    const long before = PagesFaultedIn();
    for (int frame = 0; frame < Frames; ++frame) {
        host.Step();
        host.Draw();
    }
    // A frame that took its working memory afresh faulted in over 400 pages.
    EXPECT_LT((PagesFaultedIn() - before) / Frames, 20);
}

} // namespace
} // namespace Kestrava::Playtest
