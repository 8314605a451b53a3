/*
 * Poses a skinned model's vertices in world space from where a rig's bones are now. The
 * constructor looks the bones up once and records which vertices each part's triangles reach at
 * each detail. `Skin` then makes one matrix per bone, blends those that pull on a vertex and moves
 * the vertex by the result, over the whole mesh or over the recorded ranges of the shown parts.
 * The bounds come from posing the silhouette mesh in the same way.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/scene/game_object.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Kestrava::Engine {
namespace {

Mat4 Blend(const std::vector<Mat4>& restToWorld, const BoneWeights& weights) {
    Mat4 blended = restToWorld[weights.bones[0]] * weights.weights[0];
    // Stops at the first weight of zero, so the weights in use must come first: 0.7, 0.3, 0, 0
    // blends two matrices.
    for (std::size_t rank = 1; rank < weights.bones.size() && weights.weights[rank] > 0; ++rank)
        blended += restToWorld[weights.bones[rank]] * weights.weights[rank];
    return blended;
}

} // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedModel& model, GameObject& rig, std::vector<Material> materials)
    : Renderer(std::move(materials)), _model(&model) {
    for (const ModelBone& bone : model.bones) {
        GameObject* object = rig.FindDescendant(bone.name);
        if (!object)
            throw MissingComponentError(rig.Name() + " has no bone " + bone.name + ".");
        // Kept in the model's order, because the weights name bones by index.
        _bones.emplace_back(object->GetTransform());
    }
    for (const ModelDetail detail : {ModelDetail::Close, ModelDetail::Distant, ModelDetail::Silhouette}) {
        std::vector<VertexRange>& ranges = _partVertices.at(static_cast<std::size_t>(detail));
        for (const MeshPart& part : model.At(detail).mesh.parts) {
            // Indices 4, 9 and 6 give 4 up to 10. A part without indices still gets an entry, so
            // that ranges and parts share their positions.
            VertexRange range{0, 0};
            if (!part.indices.empty()) {
                const auto [lowest, highest] = std::ranges::minmax(part.indices);
                range = {lowest, std::size_t{highest} + 1};
            }
            ranges.push_back(range);
        }
    }
}

bool SkinnedMeshRenderer::Shows(const MeshPart& part) const {
    return part.option.empty() || std::ranges::find(options, part.option) != options.end();
}

void SkinnedMeshRenderer::Skin(ModelDetail detail, std::vector<PosedVertex>& posed, bool onlyShown) const {
    std::vector<Mat4> restToWorld;
    restToWorld.reserve(_bones.size());
    // The rest position goes to the origin before the bone's world matrix applies: a vertex at
    // height 1.5, on a bone resting at height 1, is placed 0.5 up the bone's own axis.
    for (std::size_t bone = 0; bone < _bones.size(); ++bone)
        restToWorld.push_back(glm::translate(_bones[bone]->WorldMatrix(), -_model->bones[bone].restPosition));

    const SkinnedMesh& skinned = _model->At(detail);
    posed.resize(skinned.weights.size());
    const auto skin = [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            const Mat4 matrix = Blend(restToWorld, skinned.weights[index]);
            const Vertex& rest = skinned.mesh.vertices[index];
            // The 0 keeps the bones' translation out of the normal.
            posed[index] = {Vec3(matrix * Vec4(rest.position, 1)), Vec3(matrix * Vec4(rest.normal, 0))};
        }
    };
    if (!onlyShown)
        return skin(0, posed.size());
    // The shown parts' ranges, in order and merged where they meet, so that no vertex is skinned twice.
    std::vector<VertexRange> ranges;
    const std::vector<VertexRange>& partVertices = _partVertices.at(static_cast<std::size_t>(detail));
    for (std::size_t part = 0; part < skinned.mesh.parts.size(); ++part) {
        if (Shows(skinned.mesh.parts[part]) && partVertices[part].begin < partVertices[part].end)
            ranges.push_back(partVertices[part]);
    }
    std::ranges::sort(ranges, {}, &VertexRange::begin);
    std::size_t done = 0;
    for (const VertexRange& range : ranges) {
        // After 0 to 20, a range of 5 to 10 would run from 20 to 10, which skins nothing.
        skin(std::max(range.begin, done), std::min(range.end, posed.size()));
        done = std::max(done, range.end);
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::vector<PosedVertex> posed;
    // Every part is posed, shown or not, so the box does not depend on `options`.
    Skin(ModelDetail::Silhouette, posed);
    return BoundsAround(posed);
}

Bounds SkinnedMeshRenderer::BoundsAround(const std::vector<PosedVertex>& silhouette) {
    Bounds bounds;
    for (const PosedVertex& vertex : silhouette)
        bounds.Add(vertex.position);
    return {bounds.min - SilhouetteError, bounds.max + SilhouetteError};
}

} // namespace Kestrava::Engine
