#pragma once

#include "presentation/playback/display/fight_control_score.h"

namespace Varkos::Fighter {

/// One impact, as the display should take it.
struct PresentedHit {
    FightSide attacker = FightSide::Left;
    double damage = 0;
    bool blocked = false;
    bool final = false; ///< It ends the fight.
    bool submissionFinish = false;
};

/// The state of the fight display. It decides nothing: its bars follow the planned damage, so that they drain with
/// the bout and reach zero only on the finishing blow. Outside a fight it ignores what it is told of one.
class FightPresentationModel {
public:
    /// Shows a fresh pairing before its fight.
    void PrepareOpponent(const FightProfiles& profiles);
    void BeginFight(const FightProfiles& profiles, const FightActions& actions);
    /// Raises the shown maximum health to the profiles'; never lowers it.
    void UpdateProfiles(const FightProfiles& profiles);

    void BeginAction(const FightAction& action);
    void RegisterHit(const PresentedHit& hit, const FightAction& action);
    /// The attacker is about to submit the other.
    void ArmSubmissionFinish(FightSide attacker);
    /// Sees to it that the winner on the cards ends the fresher of the two.
    void ResolveDecision(FightSide winner);
    void EndFight() { _active = false; }

    FightPresentationSnapshot Snapshot() const;

private:
    struct FighterState {
        double conditionCapacity = 0; ///< The shown maximum health.
        float condition = 0;
        float koThreat = 0;
        float submissionThreat = 0;
        bool finished = false; ///< Until then no threat reads as certain.

        float Ceiling() const;
        float KoThreat() const;
        float SubmissionThreat() const;
        void ClampThreats();
    };

    void ApplyThreatsOf(const FightAction& action);

    bool _active = false;
    bool _awaitsBell = false;
    BySide<FighterState> _fighters;
    FightControlScore _control;
    std::string_view _actionKey;
};

} // namespace Varkos::Fighter
