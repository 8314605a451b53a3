#pragma once

#include "asset_bake/fighter_mesh/sculpt.h"

#include <memory>

namespace Kestrava::Bake {

/// The signed distance to one shell's surface: its primitives joined in order.
class Field {
public:
    Field(const Sculpt& sculpt, const Shell& shell);

    float Distance(glm::vec3 point) const;
    /// The outward direction, averaged over `step` metres.
    glm::vec3 Normal(glm::vec3 point, float step) const;
    /// The surface point that a nearby point slides to.
    glm::vec3 Snap(glm::vec3 point) const;

private:
    const Shell* _shell;
    std::unique_ptr<Field> _base;
};

/// Several shells seen as one solid.
class FieldUnion {
public:
    FieldUnion(const Sculpt& sculpt, const std::vector<std::string>& shellNames);

    float Distance(glm::vec3 point) const;

private:
    std::vector<Field> _fields;
};

} // namespace Kestrava::Bake
