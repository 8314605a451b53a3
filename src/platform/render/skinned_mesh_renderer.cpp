#include "platform/render/skinned_mesh_renderer.h"

#include "platform/scene/game_object.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Kestrava::Engine {
namespace {

Mat4 Blend(const std::vector<Mat4>& restToWorld, const BoneWeights& weights) {
    Mat4 blended = restToWorld[weights.bones[0]] * weights.weights[0];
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
        _bones.emplace_back(object->GetTransform());
    }
}

bool SkinnedMeshRenderer::Shows(const MeshPart& part) const {
    return part.option.empty() || std::ranges::find(options, part.option) != options.end();
}

void SkinnedMeshRenderer::Skin(ModelDetail detail, std::vector<PosedVertex>& posed) const {
    std::vector<Mat4> restToWorld;
    restToWorld.reserve(_bones.size());
    for (std::size_t bone = 0; bone < _bones.size(); ++bone)
        restToWorld.push_back(glm::translate(_bones[bone]->WorldMatrix(), -_model->bones[bone].restPosition));

    const SkinnedMesh& skinned = _model->At(detail);
    posed.resize(skinned.weights.size());
    for (std::size_t index = 0; index < posed.size(); ++index) {
        const Mat4 matrix = Blend(restToWorld, skinned.weights[index]);
        const Vertex& rest = skinned.mesh.vertices[index];
        posed[index] = {Vec3(matrix * Vec4(rest.position, 1)), Vec3(matrix * Vec4(rest.normal, 0))};
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::vector<PosedVertex> posed;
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
