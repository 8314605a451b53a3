#pragma once

#include "presentation/fighter/paired/data/paired_interaction_phase.h"

namespace Varkos::Fighter {

class FighterPairedInteractionController;

struct PairedImpactContext {
    FighterPairedInteractionController* source = nullptr;
    FighterPairedInteractionController* target = nullptr;
    PairedImpact impact;
    Vec3 point{};          ///< World space.
    bool knockout = false; ///< This is the blow that ends the fight.
};

struct PairedSubmissionContext {
    FighterPairedInteractionController* source = nullptr; ///< The initiator.
    FighterPairedInteractionController* target = nullptr; ///< The partner, who submits.
    Vec3 point{};                                         ///< The deciding impact's, or else the partner's root.
};

} // namespace Varkos::Fighter
