#pragma once

#include "core/enums.h"
#include "presentation/fighter/engine_types.h"
#include "presentation/looks/fighter_body.h"

#include <string>

namespace Varkos::Fighter {

/// Who a new fighter is, and where he stands.
struct FighterSpawn {
    std::string name = "Fighter";
    Vec3 position{};
    Quat rotation = NoRotation;
    Core::FighterSize size = Core::FighterSize::Normal;
    Transform* parent = nullptr;
    FighterCorner corner = FighterCorner::Blue;
};

/// Assembles one whole fighter, standing in his guard.
///
/// The object that it answers is his root, and carries his controllers. Its child "Model" carries the bones, the
/// drawn body, the animator, the IK and the ragdoll.
GameObject& CreateFighter(Scene& scene, const FighterSpawn& spawn);

} // namespace Varkos::Fighter
