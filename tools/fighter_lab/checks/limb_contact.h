#pragma once

#include "platform/animation/rig/human_bone.h"
#include "presentation/fighter/anatomy/anatomy.h"
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

#include <optional>

namespace Kestrava::Lab {

/// Whether `bone` belongs to `limb`, its toes included.
bool IsOnLimb(Engine::HumanBone bone, std::optional<Engine::Limb> limb);

/// Whether `bone` is a forearm or a hand, which grip, frame and block.
bool IsForearmOrHand(Engine::HumanBone bone);

/// Whether `bone` is on the part of the body that `target` is on: the head, the trunk, or one arm or leg.
bool IsOnRegionOf(Engine::HumanBone bone, Varkos::Fighter::HitTarget target);

/// Whether a blow from `limb` on `target` means to touch `bone` of the one it lands on: the part of his body that the
/// target is on, and his guard when he blocks.
bool IsStruck(Engine::HumanBone striking, std::optional<Engine::Limb> limb, Engine::HumanBone bone,
              Varkos::Fighter::HitTarget target, bool blocked);

/// Whether a blow of `interaction` means `striking` of its `source` to touch `struck` of the one it lands on, as a
/// strike's limb may touch the part of the body that it lands on.
bool IsPairedBlow(const Varkos::Fighter::FighterPairedInteractionProfile& interaction, Engine::HumanBone striking,
                  Varkos::Fighter::PairedActor source, Engine::HumanBone struck);

/// Whether a limb contact of `phase`, while it has weight at `clipTime` (its `source`'s clip, in normalized time),
/// means `own` of `source` to touch `other` of the other fighter: the limb that reaches, on the part of the body that
/// it reaches for.
bool IsPairedHold(const Varkos::Fighter::PairedInteractionPhase& phase, Varkos::Fighter::PairedActor source,
                  float clipTime, Engine::HumanBone own, Engine::HumanBone other);

} // namespace Kestrava::Lab
