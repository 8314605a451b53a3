#pragma once

#include "platform/render/renderer.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/transform.h"

#include <array>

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

    /// Bends one of the model's meshes to where the bones are now. With `onlyShown`, for a caller that reads only the
    /// vertices of the parts shown, the others are left as they were: most optional parts are not worn.
    void Skin(ModelDetail detail, std::vector<PosedVertex>& posed, bool onlyShown = false) const;
    Bounds WorldBounds() const override;
    /// The bounds of a figure whose silhouette mesh is already skinned.
    static Bounds BoundsAround(const std::vector<PosedVertex>& silhouette);

    /// How far the drawn surface and its outline may stand out of the silhouette mesh, in metres.
    static constexpr float SilhouetteError = 0.03f;

private:
    /// The vertices that a part's triangles reach, from the first up to past the last.
    struct VertexRange {
        std::size_t begin, end;
    };

    const SkinnedModel* _model;
    std::vector<Handle<Transform>> _bones;
    /// For each detail, for each part of its mesh in order.
    std::array<std::vector<VertexRange>, 3> _partVertices;
};

} // namespace Kestrava::Engine
