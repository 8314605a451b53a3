#pragma once

#include "platform/render/renderer.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/transform.h"

namespace Kestrava::Engine {

/// World space. The normal is not of unit length.
struct PosedVertex {
    Vec3 position;
    Vec3 normal;
};

/// Shows a figure that bends with the bones below its object: lit, outlined, and casting a shadow.
class SkinnedMeshRenderer : public Renderer {
public:
    /// The model must outlive the component. Bones are found by name; a missing one is a MissingComponentError.
    SkinnedMeshRenderer(const SkinnedModel& model, GameObject& rig, std::vector<Material> materials);

    /// The optional parts of the mesh to show.
    std::vector<std::string> options;

    const SkinnedModel& Model() const { return *_model; }
    const std::vector<Handle<Transform>>& Bones() const { return _bones; }
    bool Shows(const MeshPart& part) const;

    /// Bends one of the model's meshes to where the bones are now.
    void Skin(ModelDetail detail, std::vector<PosedVertex>& posed) const;
    Bounds WorldBounds() const override;
    /// The bounds of a figure whose silhouette mesh is already skinned.
    static Bounds BoundsAround(const std::vector<PosedVertex>& silhouette);

    /// How far the drawn surface and its outline may stand out of the silhouette mesh, in metres.
    static constexpr float SilhouetteError = 0.03f;

private:
    const SkinnedModel* _model;
    std::vector<Handle<Transform>> _bones;
};

} // namespace Kestrava::Engine
