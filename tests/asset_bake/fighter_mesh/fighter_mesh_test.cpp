/*
 * Bakes a small sculpt text into a skinned model and checks the result against the geometry of a
 * ball, at both levels of detail. Measure sums volume and painted area over the triangles, and the
 * vertex loop then ties positions and normals to the bone that carries them. A second test breaks
 * one name in the same text and expects the parser to throw.
 */
#include "asset_bake/fighter_mesh/model_builder.h"
#include "base/errors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kestrava::Bake {
namespace {

using namespace Engine;

// Both repeat numbers inside the text below and must change with it: the half size 0.1 of the
// ball, and twice the half height 0.003 of the paint box.
constexpr float Radius = 0.1f;
constexpr float StripeWidth = 0.006f;

/// A ball on the right hand, copied to the left, with a stripe that is much narrower than its triangles.
constexpr std::string_view Balls = R"({
  "rig": [{"bone": "LeftHand", "rest": [-0.5, 0, 0]}, {"bone": "RightHand", "rest": [0.5, 0, 0]}],
  "shells": [{"name": "ball", "colour": "skin", "slot": "hand", "cell": 0.008, "min": [0.35, -0.15, -0.15],
              "max": [0.65, 0.15, 0.15], "reduceTo": 600, "weights": "RightHand", "copyToLeft": true}],
  "primitives": [{"shell": "ball", "bone": "RightHand", "shape": "ellipsoid", "at": [0.5, 0, 0], "half": [0.1, 0.1, 0.1]}],
  "paint": [{"shell": "ball", "shape": "box", "at": [0.5, 0.03, 0], "half": [1, 0.003, 1], "colour": "trim"}],
  "colours": {"skin": {"hex": "E2A67E", "channel": "skin"}, "trim": {"hex": "FFFFFF", "channel": "accent"}}
})";

struct Measures {
    float volume = 0; ///< Right only for a closed surface whose triangles all face outwards.
    float paintedArea = 0;
};

Measures Measure(const Mesh& mesh) {
    Measures measures;
    for (const MeshPart& part : mesh.parts) {
        for (auto corner = part.indices.begin(); corner != part.indices.end(); corner += 3) {
            const Vertex &a = mesh.vertices[corner[0]], &b = mesh.vertices[corner[1]], &c = mesh.vertices[corner[2]];
            // Half the cross product is the triangle's area along its normal. Its dot product with
            // a corner, over 3, is the signed volume of the tetrahedron down to the origin, and
            // over a closed surface the parts outside the body cancel.
            const Vec3 areaNormal = glm::cross(b.position - a.position, c.position - a.position) / 2.0f;
            measures.volume += glm::dot(a.position, areaNormal) / 3;
            if (a.channel == static_cast<float>(TintChannel::Accent))
                measures.paintedArea += glm::length(areaNormal);
        }
    }
    return measures;
}

TEST(FighterMesh, ShellsComeOutClosedPaintedAndBoundToTheirOwnSide) {
    const SkinnedModel model = BuildModel(Sculpt::Parse(Balls));
    for (const ModelDetail detail : {ModelDetail::Close, ModelDetail::Distant}) {
        const SkinnedMesh& skinned = model.At(detail);
        const Measures measures = Measure(skinned.mesh);
        // Flat triangles cut inside the round surface, so the two balls may lose up to 8 % of the
        // exact volume.
        EXPECT_NEAR(measures.volume / (2 * 4 * Pi * Radius * Radius * Radius / 3), 0.96f, 0.04f);
        // A band cut from a sphere has the area 2πr times its height, wherever it lies, so the
        // stripe's offset of 0.03 does not enter.
        EXPECT_NEAR(measures.paintedArea / (2 * 2 * Pi * Radius * StripeWidth), 1, 0.1f);
        for (std::size_t index = 0; index < skinned.weights.size(); ++index) {
            const Vertex& vertex = skinned.mesh.vertices[index];
            const Vec3 bone = model.bones[skinned.weights[index].bones[0]].restPosition;
            // A copied vertex still bound to the right hand would lie about 1 from its bone, ten
            // times the radius.
            ASSERT_GT(glm::dot(vertex.normal, (vertex.position - bone) / Radius), 0.9f);
            ASSERT_LT(glm::distance(vertex.position, bone), 1.01f * Radius);
        }
    }
}

TEST(FighterMesh, AMisspeltNameIsRefused) {
    std::string text(Balls);
    // The last match is the bone of the primitive, which becomes "WrongHand", a bone the rig
    // lacks.
    text.replace(text.rfind("RightHand"), 5, "Wrong");
    EXPECT_THROW(Sculpt::Parse(text), FormatError);
}

} // namespace
} // namespace Kestrava::Bake
