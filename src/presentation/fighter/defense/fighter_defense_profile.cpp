/*
 * Chooses the reaction to a strike and settles the names that a reaction goes by.
 */
#include "presentation/fighter/defense/fighter_defense_profile.h"

#include "base/text.h"

namespace Varkos::Fighter {

const std::string& FighterDefenseReaction::DisplayName() const {
    return IsBlank(definition.displayName) ? name : definition.displayName;
}

// Blank names fall back in two steps: with only `name` set to "Duck", the state is "Duck" as well.
// The answer refers to the reaction's own string, so it lives no longer than the reaction.
const std::string& FighterDefenseReaction::StateName() const {
    return IsBlank(definition.stateName) ? DisplayName() : definition.stateName;
}

const FighterDefenseReaction* FighterDefenseProfile::FindReaction(DefenseReactionType type, BlockZone zone,
                                                                  IncomingSide side, AttackingBodyPart bodyPart,
                                                                  const FighterAttack* attack) const {
    const FighterDefenseReaction* best = nullptr;
    for (const FighterDefenseReaction& reaction : reactions) {
        const DefenseReactionDefinition& definition = reaction.definition;
        const bool answers = reaction.clip != nullptr && definition.reactionType == type &&
                             definition.Answers(zone, side, bodyPart, attack);
        // Only a greater specificity replaces the best so far: of 2, 3 and 3, the second reaction
        // is kept.
        if (answers && (best == nullptr || definition.Specificity() > best->definition.Specificity())) {
            best = &reaction;
        }
    }
    return best;
}

} // namespace Varkos::Fighter
