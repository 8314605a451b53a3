#pragma once

#include "asset_bake/fighter_mesh/shape.h"
#include "platform/render/skinned_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Bake {

/// Which of the fighter's colours tints a vertex, as `platform/render/raster/figure_shader` numbers them.
enum class TintChannel { Fixed, Skin, Hair, Stubble, Clothes, Accent };

enum class MaterialSlot { Body, Leg, Shorts, Hand };

/// An authored tone and the material colour that re-tints it.
struct SurfaceColour {
    std::array<std::uint8_t, 3> rgb{};
    TintChannel channel{};

    auto operator<=>(const SurfaceColour&) const = default;
};

enum class Operation { Add, Cut, Keep };

struct Primitive {
    Shape shape;
    Operation operation = Operation::Add;
    float blend = 0.0f; ///< Width of the smooth join, metres.
    int bone = 0;
};

struct Paint {
    Shape shape;
    SurfaceColour colour;
};

/// One closed surface of the fighter: the body, the shorts, a glove, a haircut.
struct Shell {
    enum class Weights { ByDistance, FromBody, Rigid };

    std::string name;
    SurfaceColour colour;
    MaterialSlot slot{};
    std::optional<float> legsBelow; ///< Height under which the leg material takes over.
    bool optional = false;          ///< Shown only when a hair style asks for it.
    bool copyToLeft = false;

    std::vector<Primitive> primitives;
    std::vector<Paint> paint;
    std::string growFrom; ///< The shell this one starts as a thicker copy of, or empty.
    float grow = 0.0f;

    glm::vec3 min{};
    glm::vec3 max{};
    float cell = 0.0f; ///< Grid spacing, metres.
    int reduceTo = 0;  ///< Triangles at the finest detail.

    Weights weights = Weights::Rigid;
    int rigidBone = 0;
    float falloff = 0.0f;
    int smoothPasses = 0;

    float occlusion = 0.0f;
    std::vector<std::string> occludedBy;
    std::vector<std::string> hideInside;
};

/// The fighter as authored in `assets/fighter/sculpt.json`.
struct Sculpt {
    std::vector<Engine::ModelBone> bones;
    std::vector<Shell> shells;

    /// Throws when the text is malformed or names a bone, shell or colour that does not exist.
    static Sculpt Parse(std::string_view text);

    const Shell& FindShell(std::string_view name) const;
    int FindBone(std::string_view name) const;
    /// The left twin of a right bone; any other bone is its own twin.
    int LeftTwin(int bone) const;
};

} // namespace Kestrava::Bake
