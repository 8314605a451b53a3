#pragma once

#include "presentation/fighter/fight_result.h"
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"
#include "presentation/fighter/paired/paired_knockout_runtime.h"

#include <optional>

/// What a profile allows, whoever plays it.
namespace Varkos::Fighter::PairedRules {

/// In the last phase that has impacts, the one that lands latest; the later in the list on a tie.
std::optional<PairedImpactIndex> FindLastImpact(const FighterPairedInteractionProfile& profile);

/// The impact that becomes the knockout blow; none when the profile cannot end in a knockout.
std::optional<PairedImpactIndex> FindKnockoutImpact(const FighterPairedInteractionProfile& profile);
std::optional<PairedActor> FindKnockoutVictim(const FighterPairedInteractionProfile& profile);

bool SupportsSubmission(const FighterPairedInteractionProfile& profile);

/// Whether the profile can deliver the finish, if `result` is one.
bool SupportsFinish(const FighterPairedInteractionProfile& profile, FightResult result);

bool CanStart(const FighterPairedInteractionProfile& profile, FightResult result);
bool CanSwitch(const FighterPairedInteractionProfile& running, const FighterPairedInteractionProfile& next,
               FightResult result);

PairedKnockoutRuntime CreateTerminalRuntime(const FighterPairedInteractionProfile& profile, FightResult result);

/// Clips of these kinds are authored to meet on the ground, so a switch between them corrects no root.
bool UsesDirectGroundBlend(PairedPhaseType previous, PairedPhaseType next);

} // namespace Varkos::Fighter::PairedRules
