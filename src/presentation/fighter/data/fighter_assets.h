#pragma once

#include <string_view>

namespace Kestrava::Engine {
struct RagdollDefinition;
}

namespace Varkos::Fighter {

struct FighterAttackProfile;
struct FighterDefenseProfile;
struct FighterImpactEffect;

// What all fighters share is read from `assets/fighter/` on first use and kept for the life of the program.

const FighterAttackProfile& StandardAttackProfile();
const FighterDefenseProfile& StandardDefenseProfile();
const Kestrava::Engine::RagdollDefinition& FighterRagdoll();

/// Throws ArgumentError for a name that `impacts.json` lacks.
const FighterImpactEffect& ImpactEffect(std::string_view name);

} // namespace Varkos::Fighter
