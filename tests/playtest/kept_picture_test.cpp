#include "base/temp_folder.h"
#include "platform/render/camera.h"
#include "playtest/played_game.h"

#include <gmock/gmock.h>

namespace Kestrava::Playtest {
namespace {

constexpr std::int64_t Noon = 1'780'315'200;

/// How many pixels of two pictures of the screen differ, outside the part where the world is drawn afresh in every
/// frame anyway.
int DifferencesAroundTheCourt(const Engine::Image& one, const Engine::Image& other, const Engine::Rect& court) {
    int differences = 0;
    for (int y = 0; y < one.size.y; ++y) {
        for (int x = 0; x < one.size.x; ++x) {
            const bool inCourt = court.Contains({x + 0.5f, one.size.y - y - 0.5f});
            differences += !inCourt && one.At(x, y) != other.At(x, y);
        }
    }
    return differences;
}

// On a screen that keeps its picture a frame draws only what changed since the last. After many such frames, with
// fights, their results and popups coming and going, the picture must be the one that a whole frame draws.
TEST(KeptPicture, FramesThatDrawOnlyTheirChangesAddUpToTheWholePicture) {
    TempFolder folder;
    PlayedGame game({.dataPath = folder.Path(), .startUtc = Noon});
    Engine::OffscreenHost& host = game.Host();
    Engine::Display& display = host.GetScene().GetDisplay();
    ASSERT_TRUE(display.keepsPicture);
    host.Run(4);
    game.Press(game.Reach("daily-close"), 0);
    for (int check = 0; check < 4; ++check) {
        for (int frame = 0; frame < 4 * Engine::OffscreenHost::FramesPerSecond; ++frame) {
            host.Step();
            host.Draw();
        }
        const Engine::Image kept = host.Capture();
        display.keepsPicture = false;
        const Engine::Image whole = host.Capture();
        display.keepsPicture = true;
        const Engine::Rect court = Engine::Camera::Main(host.GetScene())->visibleRect.value();
        EXPECT_EQ(DifferencesAroundTheCourt(kept, whole, court), 0) << "after " << (check + 1) * 4 << " seconds";
    }
}

} // namespace
} // namespace Kestrava::Playtest
