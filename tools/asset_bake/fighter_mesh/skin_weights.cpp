/*
 * Decides how much each bone moves each point of a surface. `BindToBones` fills the influences in
 * one of three ways and then smooths them over the mesh. An influence has one entry for each bone
 * of the rig, in rig order, until `StrongestBones` packs it into the few slots of the final
 * vertex.
 */
#include "asset_bake/fighter_mesh/skin_weights.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Kestrava::Bake {
namespace {

/// A bone weaker than this is not worth its cost in every frame.
constexpr float MinWeight = 0.02f;

Influence InfluenceByDistance(glm::vec3 position, const Sculpt& sculpt, const Shell& shell) {
    Influence influence(sculpt.bones.size());
    for (const Primitive& primitive : shell.primitives) {
        if (primitive.operation == Operation::Add) {
            float& weight = influence[position.x < 0 ? sculpt.LeftTwin(primitive.bone) : primitive.bone];
            // The weight fades by e for each `falloff` of distance: at one falloff from the shape
            // it is about 0.37. Several primitives on one bone do not add up; the nearest counts.
            // The distance is mirrored, so left points measure the right-hand shapes while their
            // weight goes to the left twin.
            weight = std::max(weight, std::exp(-MirroredDistance(primitive.shape, position) / shell.falloff));
        }
    }
    // The shell needs at least one added primitive, or there would be no total to divide by.
    const float total = std::accumulate(influence.begin(), influence.end(), 0.0f);
    for (float& weight : influence) {
        weight /= total;
    }
    return influence;
}

/// Moves every influence halfway to the mean of its neighbours.
void Smooth(Surface& surface) {
    // The sums are gathered in full before any point changes, so the result does not depend on the
    // order of the points.
    const std::size_t boneCount = surface.points.front().influence.size();
    std::vector<Influence> sums(surface.points.size(), Influence(boneCount));
    std::vector<float> counts(surface.points.size());
    for (const Face& face : surface.faces) {
        for (int corner = 0; corner < 3; ++corner) {
            const int point = face.corners[corner];
            // Taking only the next corner counts each neighbour once on a closed mesh, where the
            // two faces at an edge run along it in opposite directions.
            const Influence& neighbour = surface.points[face.corners[(corner + 1) % 3]].influence;
            std::ranges::transform(sums[point], neighbour, sums[point].begin(), std::plus{});
            ++counts[point];
        }
    }
    for (std::size_t point = 0; point < sums.size(); ++point) {
        Influence& own = surface.points[point].influence;
        // A weight of 1 among neighbours that average 0.5 becomes 0.75. Every point must belong to
        // a face, or its count would be zero.
        std::ranges::transform(own, sums[point], own.begin(),
                               [&](float weight, float sum) { return (weight + sum / counts[point]) / 2; });
    }
}

} // namespace

void BindToBones(Surface& surface, const Sculpt& sculpt, const Shell& shell, const Surface& body) {
    switch (shell.weights) {
    case Shell::Weights::ByDistance:
        for (SurfacePoint& point : surface.points) {
            point.influence = InfluenceByDistance(point.position, sculpt, shell);
        }
        break;
    case Shell::Weights::FromBody:
        // Needs `body` to be bound already.
        CopyNearestInfluence(surface, body);
        break;
    case Shell::Weights::Rigid:
        for (SurfacePoint& point : surface.points) {
            point.influence.assign(sculpt.bones.size(), 0.0f);
            point.influence[shell.rigidBone] = 1.0f;
        }
        break;
    }
    // Smoothing follows every kind of binding, though it leaves a rigid shell unchanged because
    // all its points agree.
    for (int pass = 0; pass < shell.smoothPasses; ++pass) {
        Smooth(surface);
    }
}

void CopyNearestInfluence(Surface& surface, const Surface& source) {
    for (SurfacePoint& point : surface.points) {
        const auto squaredDistance = [&](const SurfacePoint& other) {
            return glm::dot(other.position - point.position, other.position - point.position);
        };
        // Compares against every source point, so the cost is the product of both sizes. `source`
        // must not be empty.
        point.influence = std::ranges::min_element(source.points, {}, squaredDistance)->influence;
    }
}

Engine::BoneWeights StrongestBones(const Influence& influence) {
    Influence remaining = influence;
    Engine::BoneWeights result;
    for (std::size_t rank = 0; rank < result.bones.size(); ++rank) {
        const auto strongest = std::ranges::max_element(remaining);
        // The index has to fit a byte, which allows 256 bones.
        result.bones[rank] = static_cast<std::uint8_t>(strongest - remaining.begin());
        // Zeroing the entry afterwards lets the next rank find the next strongest. Weights of 0.7,
        // 0.28, 0.015 and 0.005 keep the first two, which are rescaled to about 0.714 and 0.286.
        result.weights[rank] = *strongest >= MinWeight ? *strongest : 0.0f;
        *strongest = 0.0f;
    }
    const float total = std::accumulate(result.weights.begin(), result.weights.end(), 0.0f);
    for (float& weight : result.weights) {
        weight /= total;
    }
    return result;
}

} // namespace Kestrava::Bake
