/*
 * Checks the fight camera in two ways: by numbers, from where markers and fighters end up after
 * some frames, and by pictures captured from an offscreen host. A FixedCourt stands in for the
 * interface and tells the camera which part of the screen to fill, so it has to exist before the
 * frames that frame the scene. The picture tests mostly compare captures that differ in one thing
 * only, such as whether a fighter is active, so that any other difference is a drawing error. The
 * last test follows the easing of an offset on its own.
 */
#include "presentation/camera/fight_camera.h"

#include "base/log.h"
#include "platform/host/offscreen_host.h"
#include "presentation/camera/fight_camera_composition_fitter.h"
#include "presentation/camera/fixed_court.h"
#include "presentation/fighter/fighter_factory.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/looks/arena/arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Varkos {
namespace {

using namespace Kestrava;
using namespace Kestrava::Engine;
namespace Tags = Core::FightCompositionTags;

struct FightCamera : testing::Test {
    Scene scene;
    LogCapture log;
    // The camera is looked up only after CreateFightCamera has run, and the log stands before both
    // to catch what is reported while they are set up.
    FightCameraController& controller = CreateFightCamera(scene);
    Camera& camera = *Camera::Main(scene);

    void Run(double seconds) {
        // Rounds to whole frames: 0.02 s runs one frame and 0.05 s three, hence the three
        // complaints expected further down.
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame)
            scene.Step(1.0 / 60);
    }

    float ScreenHeightOf(std::string_view tag) const {
        return camera.WorldToScreenPoint(scene.FindWithTag(tag)->GetTransform().Position()).y;
    }

    float X() const { return camera.GetTransform().Position().x; }

    Fighter::FighterPairedInteractionController* FighterAt(float x) {
        return Fighter::CreateFighter(scene, {.position = {x, 0, 0}})
            .GetComponent<Fighter::FighterPairedInteractionController>();
    }
};

TEST_F(FightCamera, PutsTheMarkersOnTheAnchorsWhereverTheCourtLies) {
    FixedCourt court(scene, {});
    // In the first court the markers must land at 560 and 560 + 338 = 898, in the second at 20 and
    // 145. A single frame has to be enough to go from one to the other.
    for (const Rect rect : {Rect{0, 560, 540, 338}, Rect{100, 20, 200, 125}}) {
        court.rect = rect;
        Run(0.02);
        EXPECT_NEAR(ScreenHeightOf(Tags::WorldBottomTarget), rect.Min().y, 0.2f);
        EXPECT_NEAR(ScreenHeightOf(Tags::WorldTopTarget), rect.Max().y, 0.2f);
        EXPECT_EQ(camera.visibleRect, rect);
    }
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(FightCamera, KeepsItsFramingWhileTheCourtIsHiddenOrBarelyChanged) {
    FixedCourt court(scene, {0, 560, 540, 338});
    Run(0.02);
    const float size = camera.orthographicSize;
    const Vec3 position = camera.GetTransform().Position();
    // The first three heights give no court to frame, and the last differs from 338 by only 0.02.
    // The comparison is exact, so not even a slow drift passes.
    for (const float height : {0.0f, -40.0f, std::nanf(""), 338.02f}) {
        court.rect.height = height;
        Run(0.02);
        EXPECT_EQ(camera.orthographicSize, size) << height;
        EXPECT_EQ(camera.GetTransform().Position(), position) << height;
    }
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(FightCamera, ComplainsOnlyWhileAnAnchorIsMissing) {
    Run(0.05);
    EXPECT_EQ(log.Problems(), std::vector<std::string>(3, "Fight composition targets were not found by tag."));

    log.Clear();
    const FixedCourt court(scene, {0, 560, 540, 338});
    Run(0.05);
    EXPECT_TRUE(log.Problems().empty());

    scene.FindWithTag(Tags::UiTopTarget)->Destroy();
    Run(0.05);
    EXPECT_FALSE(log.Problems().empty());
}

TEST_F(FightCamera, FollowsTheFightersOnGameTime) {
    const FixedCourt court(scene, {0, 560, 540, 338});
    auto* player = FighterAt(1);
    auto* opponent = FighterAt(3);
    constexpr float Sway = 0.1f;

    controller.SetFighters(player, opponent);
    scene.GetTime().SetScale(0);
    // With time stopped the camera must not move at all, though its goal, midway between 1 and 3,
    // is already 2.
    Run(1);
    EXPECT_EQ(X(), 0);
    scene.GetTime().SetScale(1);
    Run(4);
    EXPECT_NEAR(X(), 2, Sway);

    // With one fighter gone the camera returns to 0 and does not settle on the one left at 1.
    opponent->GetObject().SetActive(false);
    Run(4);
    EXPECT_NEAR(X(), 0, Sway);

    controller.FocusPlayer(player, 1);
    Run(4);
    EXPECT_NEAR(X(), 1.5f, Sway);

    opponent->GetObject().SetActive(true);
    // Null fighters do not send the camera home: it comes to rest midway between the two again,
    // and the focus on the player is over.
    controller.SetFighters(nullptr, nullptr);
    Run(4);
    EXPECT_NEAR(X(), 2, Sway);
}

TEST(CourtPicture, ShowsTheTallestFighterWholeAndInHisColours) {
    OffscreenHost host({390, 845});
    const FixedCourt court(host.GetScene(), {0, 400, 390, 244}, 21);
    CreateFightCamera(host.GetScene());
    Fighter::CreateFighter(host.GetScene(), {.rotation = LookRotation(WorldRight), .size = Core::FighterSize::Brute});
    host.Step();

    const Image picture = host.Capture();
    const auto rowIsClear = [&](int y) {
        return std::all_of(&picture.At(0, y), &picture.At(389, y),
                           [&](Pixel pixel) { return pixel == picture.At(0, 0); });
    };
    // Image rows count from the top, so the court from 400 to 644 fills about rows 200 to 444.
    // These two rows lie just inside it, and a head or foot that reached them would break their
    // single colour.
    EXPECT_TRUE(rowIsClear(205) && rowIsClear(440));
    const auto isBlue = [](Pixel pixel) { return pixel[2] > 150 && pixel[0] < 70; };
    const auto isSkin = [](Pixel pixel) { return pixel[0] > 150 && pixel[2] < 140; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, isBlue), 800);
    EXPECT_GT(std::ranges::count_if(picture.pixels, isSkin), 3000);
}

// Figures that stand apart are laid over the screen a part of the sheet each, which must not cut or move them.
TEST(CourtPicture, ShowsFightersApartAsEachWouldBeAlone) {
    OffscreenHost host({390, 845});
    const FixedCourt court(host.GetScene(), {0, 400, 390, 244}, 21);
    CreateFightCamera(host.GetScene());
    GameObject& left =
        Fighter::CreateFighter(host.GetScene(), {.position = {-1.3f, 0, 0}, .rotation = LookRotation(WorldRight)});
    GameObject& right =
        Fighter::CreateFighter(host.GetScene(), {.position = {1.3f, 0, 0}, .rotation = LookRotation(-WorldRight)});
    // No Step runs between the captures, so poses and camera are the same in all four and only the
    // drawing differs.
    const auto captureWith = [&](bool showsLeft, bool showsRight) {
        left.SetActive(showsLeft);
        right.SetActive(showsRight);
        return host.Capture();
    };
    host.Step();
    const Image both = captureWith(true, true);
    const Image empty = captureWith(false, false);
    const Image leftAlone = captureWith(true, false);
    const Image rightAlone = captureWith(false, true);

    const auto differs = [](Pixel one, Pixel other) {
        return std::ranges::any_of(std::views::iota(0, 3), [&](int c) { return std::abs(one[c] - other[c]) > 2; });
    };
    int figurePixels = 0;
    int misdrawn = 0;
    for (std::size_t index = 0; index < both.pixels.size(); ++index) {
        const bool showsLeft = differs(leftAlone.pixels[index], empty.pixels[index]);
        const bool showsRight = differs(rightAlone.pixels[index], empty.pixels[index]);
        // Where both or neither is seen, no single picture tells how the pixel should look.
        if (showsLeft == showsRight)
            continue;
        ++figurePixels;
        misdrawn += differs(both.pixels[index], (showsLeft ? leftAlone : rightAlone).pixels[index]);
    }
    EXPECT_GT(figurePixels, 4000);
    // Less than half a percent may differ: of 4200 pixels, at most 20.
    EXPECT_LT(misdrawn, figurePixels / 200);
}

// The key light comes from the left, so one who stands just beyond the court's left edge casts his shadow into it,
// though he is barely drawn. The floor darkens by some 400 pixels; by under 100 without his shadow.
TEST(CourtPicture, ShowsTheShadowOfAFighterJustOutOfSight) {
    OffscreenHost host({390, 845});
    const FixedCourt court(host.GetScene(), {0, 400, 390, 244}, 21);
    CreateFightCamera(host.GetScene());
    ArenaEnvironment::CreateArena(host.GetScene());
    host.Step();
    const Camera& camera = *Camera::Main(host.GetScene());
    float x = 0;
    // Walks left in steps of 5 cm until the floor point lies more than 30 pixels beyond the
    // screen's edge, which is also the court's. The Step above has to come first, so that the
    // camera has framed the court.
    while (camera.WorldToScreenPoint({x, 0, 0}).x > -30)
        x -= 0.05f;
    GameObject& fighter =
        Fighter::CreateFighter(host.GetScene(), {.position = {x, 0, 0}, .rotation = LookRotation(-WorldRight)});
    host.Step();
    const Image seen = host.Capture();
    fighter.SetActive(false);
    const Image empty = host.Capture();

    // Counts the pixels whose red is lower by more than 8 with him there: against 120, 111 counts
    // and 112 does not.
    int shaded = 0;
    for (std::size_t index = 0; index < seen.pixels.size(); ++index)
        shaded += seen.pixels[index][0] + 8 < empty.pixels[index][0];
    EXPECT_GT(shaded, 300);
}

// A frame draws only around what moves over the scenery, as it is now and as it was in the last frame: a fighter who
// steps, or leaves, takes all of himself and his shadows with him.
TEST(CourtPicture, AFighterWhoMovesOrLeavesLeavesNothingOfHimselfBehind) {
    OffscreenHost host({390, 845});
    const FixedCourt court(host.GetScene(), {0, 400, 390, 244}, 21);
    CreateFightCamera(host.GetScene());
    ArenaEnvironment::CreateArena(host.GetScene());
    GameObject& fighter =
        Fighter::CreateFighter(host.GetScene(), {.position = {-1, 0, 0}, .rotation = LookRotation(WorldRight)});
    host.Step();
    bool& keepsPicture = host.GetScene().GetDisplay().keepsPicture;
    const auto drawnWhole = [&] {
        // Turned off for one capture, this gives a full redraw to compare with; it is on again for
        // the frames under test.
        keepsPicture = false;
        const Image picture = host.Capture();
        keepsPicture = true;
        return picture;
    };
    Image last = host.Capture();
    const auto stepsTo = [&](Vec3 to) {
        fighter.GetTransform().SetPosition(to);
        const Image picture = host.Capture();
        EXPECT_NE(picture.pixels, std::exchange(last, picture).pixels) << to.x;
        EXPECT_EQ(picture.pixels, drawnWhole().pixels) << to.x;
    };
    // The first step is so short that his old and new places overlap, while the second carries him
    // 1.5 m, clear of where he stood.
    for (const Vec3 to : {Vec3{-0.9f, 0, 0.1f}, {0.6f, 0, -0.2f}, {1.4f, 0, 0}})
        stepsTo(to);
    fighter.SetActive(false);
    const Image empty = host.Capture();
    EXPECT_EQ(empty.pixels, drawnWhole().pixels);
}

TEST(WorldOffsetTransition, ANewTargetStartsAWholeEaseFromWhereItIs) {
    WorldOffsetTransition offset;
    // The values follow t * t * (3 - 2 * t): at t = 0.25 that is 0.15625 of -0.2, and at 0.5 it is
    // half, -0.1. The new target 0 then starts t afresh from -0.1, so half a second gives -0.05,
    // and a step of 5 s stops at the target instead of passing it.
    EXPECT_FLOAT_EQ(offset.Advance(-0.2f, 0.25f, 1), -0.03125f);
    EXPECT_FLOAT_EQ(offset.Advance(-0.2f, 0.25f, 1), -0.1f);
    EXPECT_FLOAT_EQ(offset.Advance(0, 0.5f, 1), -0.05f);
    EXPECT_FLOAT_EQ(offset.Advance(0, 5, 1), 0);
}

} // namespace
} // namespace Varkos
