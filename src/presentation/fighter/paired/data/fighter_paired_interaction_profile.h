#pragma once

#include "presentation/fighter/paired/data/paired_interaction_phase.h"

#include <string>
#include <vector>

namespace Varkos::Fighter {

enum class PairedInteractionAvailability {
    FromFormation,     ///< Started by two standing fighters.
    DuringInteraction, ///< Switched into from a running session.
    AutomaticOnly,     ///< Reached only as another profile's follow-up.
};

/// How the winner leaves a knockout or a submission.
enum class PairedTerminalExitMode { PlayExitInteraction, IncludedInMainInteraction };

/// The ragdolls' treatment for a whole session. A switch keeps the first profile's multipliers.
struct PairedPhysicsSettings {
    bool ignoreMutualCollisions = true;
    float pinMultiplier = 2.0f;
    float muscleMultiplier = 1.5f;
    float damperMultiplier = 1.25f;

    void Clamp();
};

/// One exchange that two fighters play together: a clinch, a takedown, punches from the mount, an arm bar.
struct FighterPairedInteractionProfile {
    std::string name; ///< The asset's name, by which other profiles link to it.
    std::string displayName = "Paired Interaction";
    PairedInteractionAvailability availability = PairedInteractionAvailability::FromFormation;
    const FighterPairedInteractionProfile* requiredSourceInteraction = nullptr; ///< None: any may switch into it.
    const FighterPairedInteractionProfile* nextInteraction = nullptr;           ///< None: back to the formation.
    bool knockoutOnly = false;
    bool submissionOnly = false;
    const FighterPairedInteractionProfile* knockoutInteraction = nullptr; ///< The winner plays its first phase alone.
    PairedTerminalExitMode terminalExitMode = PairedTerminalExitMode::PlayExitInteraction;
    PairedPhysicsSettings physics;
    std::vector<PairedInteractionPhase> phases;

    const std::string& DisplayName() const;

    /// Brings every authored value into its range.
    void Clamp();
};

} // namespace Varkos::Fighter
