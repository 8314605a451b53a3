/*
 * Builds an arena in a scene and compares the overrides on its renderers with the look that the
 * catalog resolves for a number. The tests edit the fixture's own catalog to remove styles, pools
 * or surfaces, then apply an arena directly or through a career and an opponent event. Two further
 * checks read the pictures named by many looks and probe the octagon mesh for gaps.
 */
#include "presentation/looks/arena/arena.h"

#include "presentation/looks/arena/arena_meshes.h"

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
    // Declared ahead of the arena, which is created from it and has to see the edits that tests
    // make afterwards.
    ArenaEnvironmentCatalog catalog = ArenaEnvironmentCatalog::Authored();
    Scene scene;
    LogCapture log;
    ArenaEnvironmentController& arena = CreateArena(scene, catalog);

    const MaterialProperties& OverridesOf(std::string_view child) const {
        // The child must exist and carry a Renderer, as both results are dereferenced.
        return arena.GetObject().FindDescendant(child)->GetComponent<Renderer>()->overrides;
    }

    bool Shows(int arenaNumber) const {
        // The look is resolved anew on each call, so edits to the catalog change what is expected;
        // a number that cannot be resolved throws here.
        const ArenaEnvironmentAppearance look = catalog.TryResolve(arenaNumber).value();
        return OverridesOf("Wall").Find<Texture>("_BaseMap") == look.wallsBaseMap &&
               OverridesOf("Ground").Find<Color>("_BaseColor") == look.groundColor &&
               OverridesOf("Octagon").Find<Color>("_BaseColor") == look.octagonColor;
    }
};

TEST_F(Arena, OneWithoutAStyleKeepsOneLookFromThePools) {
    catalog.arenaStyles[1].reset();
    // Styles are indexed from zero, so arena 1 is entry 0 and the reset above took away arena 2.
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
    // The career has already left arena 1, yet the old look must stay until the event is raised.
    EXPECT_TRUE(Shows(1));
    opponentChanged.Raise({});
    EXPECT_TRUE(Shows(2));
}

TEST_F(Arena, OneThatCannotBeResolvedWarnsAndChangesNothing) {
    catalog.randomSources.octagons.clear();
    arena.ApplyArena(99);
    // Arena 1 has a style of its own, so it still resolves with the octagon pool empty.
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
    // The range runs from authored styles on into looks built from the pools, and the set has each
    // picture read once.
    for (int number = 1; number <= 300; ++number) {
        const ArenaEnvironmentAppearance look = catalog.TryResolve(number).value();
        assets.insert({look.wallsBaseMap.asset, look.logotypeBaseMap.asset, look.octagonBaseMap.asset});
        if (look.specialTemplate)
            assets.insert(look.specialTemplate->baseMap.asset);
    }
    for (const std::string& asset : assets)
        EXPECT_NO_THROW(Image::FromSvg(ReadAsset(asset), {32, 0})) << asset;
}

/// Whether an upward face of the mesh lies over this point of the floor.
bool Covers(const Mesh& mesh, Vec2 point) {
    const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
    // The sign tells on which side of the line from a to b the point lies; zero is on the line.
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (const MeshPart& part : mesh.parts) {
        for (std::size_t at = 0; at + 2 < part.indices.size(); at += 3) {
            std::array<Vec3, 3> corner;
            for (std::size_t i = 0; i < 3; ++i)
                corner[i] = mesh.vertices[part.indices[at + i]].position;
            // Skips faces off floor height, judged by the first corner, and those that face down
            // or have no area.
            if (std::abs(corner[0].y) > 0.01f || glm::cross(corner[1] - corner[0], corner[2] - corner[0]).y <= 0)
                continue;
            const float a = side(flat(corner[0]), flat(corner[1]), point);
            const float b = side(flat(corner[1]), flat(corner[2]), point);
            const float c = side(flat(corner[2]), flat(corner[0]), point);
            // Equal signs mean inside, and zero counts so that points on shared edges are covered.
            // For corners (0,0), (0,1), (1,0), the point (0.25,0.25) gives -0.25, -0.5, -0.25 and
            // is inside; (1,1) gives -1, 1, -1 and is not.
            if ((a <= 0 && b <= 0 && c <= 0) || (a >= 0 && b >= 0 && c >= 0))
                return true;
        }
    }
    return false;
}

TEST(ArenaShapes, TheCanvasRunsOnBeyondItsOpenSidesAsFarAsTheCameraLooks) {
    const Mesh octagon = OctagonMesh();
    // The near half, where no fence stands, out past the rim to where a camera panning across a wide court looks.
    for (float x = -4.5f; x <= 4.5f; x += 0.25f)
        for (float z = -3.2f; z <= 0; z += 0.2f)
            EXPECT_TRUE(Covers(octagon, {x, z})) << x << ", " << z;
}

} // namespace
} // namespace Kestrava::ArenaEnvironment
