#pragma once

#include "platform/render/mesh.h"

namespace Kestrava::Engine {

/// In the rest pose every bone has the model's own rotation.
struct ModelBone {
    std::string name;
    Vec3 restPosition{}; ///< Model space.
};

/// Strongest first; the weights sum to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

struct SkinnedMesh {
    Mesh mesh;
    std::vector<BoneWeights> weights; ///< One for each vertex.
};

enum class ModelDetail {
    Close,      ///< For close-ups and large windows.
    Distant,    ///< For a figure a few hundred pixels tall.
    Silhouette, ///< For shadows and bounds.
};
inline constexpr std::size_t ModelDetailCount = 3;

struct SkinnedModel {
    std::vector<ModelBone> bones;
    std::array<SkinnedMesh, ModelDetailCount> details;

    const SkinnedMesh& At(ModelDetail detail) const { return details[static_cast<std::size_t>(detail)]; }

    /// The baked form is in the machine's own byte order: it is made by the build that reads it.
    std::string ToBytes() const;
    /// Bytes that end too soon are a FormatError.
    static SkinnedModel FromBytes(std::string_view bytes);
};

} // namespace Kestrava::Engine
