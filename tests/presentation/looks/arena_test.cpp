#include "presentation/looks/arena/arena.h"

#include "base/assets.h"
#include "base/log.h"
#include "platform/render/gl/image.h"
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include <set>

namespace Kestrava::ArenaEnvironment {
namespace {

using namespace Engine;

struct Arena : testing::Test {
    ArenaEnvironmentCatalog catalog = ArenaEnvironmentCatalog::Authored();
    Scene scene;
    LogCapture log;
    ArenaEnvironmentController& arena = CreateArena(scene, catalog);

    const MaterialProperties& OverridesOf(std::string_view child) const {
        return arena.GetObject().FindDescendant(child)->GetComponent<Renderer>()->overrides;
    }

    bool Shows(int arenaNumber) const {
        const ArenaEnvironmentAppearance look = catalog.TryResolve(arenaNumber).value();
        return OverridesOf("Wall").Find<Texture>("_BaseMap") == look.wallsBaseMap &&
               OverridesOf("Ground").Find<Color>("_BaseColor") == look.groundColor &&
               OverridesOf("Octagon").Find<Color>("_BaseColor") == look.octagonColor;
    }
};

TEST_F(Arena, OneWithoutAStyleKeepsOneLookFromThePools) {
    catalog.arenaStyles[1].reset();
    EXPECT_EQ(catalog.TryResolve(1), catalog.arenaStyles[0]);
    EXPECT_EQ(catalog.TryResolve(2).value(), catalog.TryBuildRandom(2));
    EXPECT_EQ(catalog.TryResolve(99).value(), catalog.TryBuildRandom(99));
    EXPECT_NE(catalog.TryResolve(99), catalog.TryResolve(100));
}

TEST_F(Arena, ChangesOnlyWithTheFirstOpponentAfterTheCareerHasMovedOn) {
    const Career::RosterDatabase roster{""};
    Career::CareerService career{roster};
    Event<const Career::FighterDef&> opponentChanged;
    arena.Follow(career, opponentChanged);
    while (career.ArenaIndex() == 1)
        career.AdvanceBoard(1);
    EXPECT_TRUE(Shows(1));
    opponentChanged.Raise({});
    EXPECT_TRUE(Shows(2));
}

TEST_F(Arena, OneThatCannotBeResolvedWarnsAndChangesNothing) {
    catalog.randomSources.octagons.clear();
    arena.ApplyArena(99);
    EXPECT_TRUE(Shows(1));
    EXPECT_THAT(log.Problems(), testing::ElementsAre("Environment appearance is not configured for arena 99."));
}

TEST_F(Arena, PropsAndHiddenSurfacesDoNotOutlastTheirStyle) {
    catalog.arenaStyles[1]->logotypeVisible = false;
    catalog.arenaStyles[1]->specialTemplate = ArenaProp{.size = {1, 1}};
    arena.ApplyArena(2);
    EXPECT_TRUE(scene.FindObject("Special"));
    EXPECT_FALSE(scene.FindObject("Logotype"));
    arena.ApplyArena(1);
    EXPECT_FALSE(scene.FindObject("Special"));
    EXPECT_TRUE(scene.FindObject("Logotype"));
}

TEST_F(Arena, EveryPictureThatALookNamesCanBeRead) {
    std::set<std::string> assets;
    for (int number = 1; number <= 300; ++number) {
        const ArenaEnvironmentAppearance look = catalog.TryResolve(number).value();
        assets.insert({look.wallsBaseMap.asset, look.logotypeBaseMap.asset, look.octagonBaseMap.asset});
        if (look.specialTemplate)
            assets.insert(look.specialTemplate->baseMap.asset);
    }
    for (const std::string& asset : assets)
        EXPECT_NO_THROW(Image::FromSvg(ReadAsset(asset), {32, 0})) << asset;
}

} // namespace
} // namespace Kestrava::ArenaEnvironment
