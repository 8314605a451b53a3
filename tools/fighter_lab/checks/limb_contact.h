#pragma once

#include "platform/animation/rig/human_bone.h"

#include <optional>

namespace Kestrava::Lab {

/// Whether `bone` belongs to `limb`, its toes included.
bool IsOnLimb(Engine::HumanBone bone, std::optional<Engine::Limb> limb);

/// Whether `bone` is a forearm or a hand, which grip, frame and block.
bool IsForearmOrHand(Engine::HumanBone bone);

} // namespace Kestrava::Lab
