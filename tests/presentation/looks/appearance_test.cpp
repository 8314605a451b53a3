/*
 * Dresses a fighter from a small catalog whose colours encode list places, so the numbers read
 * back off its renderer tell which style was chosen. A helper applies a definition and returns the
 * skin, hair and outfit places, while the captured log shows what was warned of. The last test
 * checks the authored catalog against the model and assets instead.
 */
#include "base/assets.h"
#include "base/log.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "presentation/looks/fighter_appearance_provider.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Varkos::Fighter {
namespace {

using namespace Kestrava;
using namespace Kestrava::Engine;
using testing::ElementsAre;

/// Each style's colour has its place in the list as its red.
FighterAppearanceCatalog NumberedCatalog() {
    FighterAppearanceCatalog catalog;
    // The size is read before the push, so the first style gets red 0 and the second 1.
    const auto number = [](const auto& styles) { return Color{static_cast<float>(styles.size())}; };
    for (const char* id : {"s0", "s1", "s2", "s3", "s4"})
        catalog.skinStyles.push_back({.id = id, .eyes = {0, 1, 0}, .skin = {number(catalog.skinStyles)}});
    for (const char* id : {"h0", "h1", "h2", "h3"})
        catalog.hairStyles.push_back({.id = id, .hair = {number(catalog.hairStyles)}, .cuts = {id}});
    // Podium outfits stand at places 0, 3 and 8, which leaves the ordinary ones at 1, 2, 4, 5, 6
    // and 7.
    for (const char* id : {"id_gold", "o1", "o2", "id_silver", "o4", "o5", "o6", "o7", "id_bronze"})
        catalog.outfitStyles.push_back({id, {0, 0, 1}, {number(catalog.outfitStyles)}});
    return catalog;
}

struct Appearance : testing::Test {
    FighterAppearanceCatalog catalog = NumberedCatalog();
    FighterAppearanceProvider provider{&catalog};
    SkinnedModel model;
    Scene scene;
    LogCapture log;
    GameObject& fighter = scene.CreateObject("Fighter");
    SkinnedMeshRenderer& body =
        fighter.CreateChild("Model").AddComponent<SkinnedMeshRenderer>(model, fighter, std::vector<Material>(4));

    Color ColorOf(int slot, std::string_view property) const {
        // Red -1 means the property was never set, as no list place is negative.
        return body.materials[slot].properties.Find<Color>(property).value_or(Color{-1});
    }

    /// The places of skin, hair and outfit in their lists.
    std::vector<float> Dress(const Career::FighterDef& definition) {
        provider.ApplyOpponent(fighter, definition);
        return {ColorOf(0, "_SkinColor").r, ColorOf(0, "_HairColor").r, ColorOf(2, "_ClothesColor").r};
    }
};

TEST_F(Appearance, BlankIdsAreDecidedByThePlaceInTheCareer) {
    EXPECT_THAT(Dress({.position = 3, .skinId = " "}), ElementsAre(3, 1, 5));
    EXPECT_THAT(body.options, ElementsAre("h1"));
    EXPECT_EQ(ColorOf(0, "_AccentColor"), (Color{0, 1, 0})) << "The outfit's details must not colour the eyes.";
    EXPECT_EQ(ColorOf(3, "_AccentColor"), (Color{0, 0, 1}));
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(Appearance, OnlyThePodiumWearsPodiumOutfits) {
    struct Case {
        int position;
        const char* rosterOutfit;
        float worn;
    };
    // Positions 8, 9 and 10 get silver, bronze and gold even when the roster names o1. Position 3
    // is refused id_bronze and gets the 5 of a blank id, but keeps an ordinary o7.
    for (const Case& each : {Case{8, "o1", 3}, {9, "", 8}, {10, "o1", 0}, {3, "id_bronze", 5}, {3, "o7", 7}})
        EXPECT_EQ(Dress({.position = each.position, .outfitId = each.rosterOutfit})[2], each.worn) << each.position;
}

TEST_F(Appearance, AnUnknownStyleIsWarnedOfAndLeavesThatPartAsItWas) {
    Dress({.position = 3});
    // S1 does not match s1, so the skin keeps its 3 from the first call while hair and outfit
    // still change.
    EXPECT_THAT(Dress({.position = 4, .skinId = "S1", .hairId = "h2", .outfitId = "o1"}), ElementsAre(3, 2, 1));
    EXPECT_THAT(log.Problems(), ElementsAre("Fighter appearance style was not found."));
}

TEST_F(Appearance, ARendererWithTooFewMaterialsIsLeftAlone) {
    body.materials.pop_back();
    // Slots 0 and 2 still exist, so -1 here shows that not even the remaining materials were
    // written.
    EXPECT_THAT(Dress({.position = 3}), ElementsAre(-1, -1, -1));
    EXPECT_THAT(log.Problems(), ElementsAre("Opponent renderer must contain Body, Leg, Short and Hand materials."));
}

TEST(AuthoredLooks, EveryStyleCanBeShownAndNoneSticksToALadderPosition) {
    const auto& catalog = FighterAppearanceCatalog::Opponents();
    const SkinnedModel model = SkinnedModel::FromBytes(ReadAsset("fighter/fighter.model"));
    for (const FighterHairStyle& style : catalog.hairStyles) {
        for (const std::string& cut : style.cuts)
            EXPECT_THAT(model.At(ModelDetail::Distant).mesh.parts,
                        testing::Contains(testing::Field(&MeshPart::option, cut)));
    }
    // A skin without a map would inherit the last opponent's tattoos.
    for (const FighterSkinStyle& style : catalog.skinStyles)
        EXPECT_TRUE(style.bodyBaseMap && FindAsset(style.bodyBaseMap.asset)) << style.id;
    for (const int position : {8, 9, 10})
        EXPECT_TRUE(catalog.TryResolveOpponentOutfit(position, "", 0));
    // With a count sharing a factor with 10, places ten apart reach only some styles: 3 and 13
    // both leave 3 with 5 styles, but 3 and 6 with 7. The 3 taken off are the podium outfits.
    for (const std::size_t count :
         {catalog.skinStyles.size(), catalog.hairStyles.size(), catalog.outfitStyles.size() - 3})
        EXPECT_EQ(std::gcd(count, 10u), 1u) << count;
}

} // namespace
} // namespace Varkos::Fighter
