/*
 * Measures how long each action lasts by playing it through the sequence runner and reading the
 * scene's clock. The actions are listed from the fighters' own controllers and reduced to one per
 * database key. Each is then played in a new ring, so that no measurement inherits a pose or a
 * position from the one before.
 */
#include "fighter_lab/duration_survey.h"

#include "platform/scene/scene.h"
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"
#include "presentation/fighter/sparring.h"
#include "presentation/playback/sequence/fight_sequence_runner.h"

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;
using enum FighterInteractionId;
using enum FightResult;

constexpr FightSide Actor = FightSide::Left;
constexpr double SettleSeconds = 0.2;

// The order of the members matters: the sparring is built in the scene, and the participants from
// the sparring's fighters.
struct Ring {
    Scene scene;
    Sparring sparring{scene};
    FightParticipants fighters{FightActorControllers(sparring.Left().GetObject()),
                               FightActorControllers(sparring.Right().GetObject())};
};

FightActions EveryAction(const FightActorControllers& fighter) {
    FightActions actions;
    for (int index = 0; index < fighter.attack->AttackCount(); ++index) {
        for (const FightResult result : {Hit, Block, Evade, Knockout})
            actions.push_back(FightAction::Stand(Actor, static_cast<FighterAttackId>(index), result));
    }
    for (int index = 0; index < fighter.interaction->InteractionCount(); ++index) {
        const FighterPairedInteractionProfile& profile = *fighter.interaction->GetInteractionProfile(index);
        const auto addIf = [&](bool supported, FightResult result) {
            if (supported && profile.availability != PairedInteractionAvailability::AutomaticOnly)
                actions.push_back(FightAction::Interaction(Actor, static_cast<FighterInteractionId>(index), 0, result));
        };
        // A profile can enter up to three times, once per result; one that ends only in a
        // submission gets neither the hit nor the knockout.
        addIf(!profile.knockoutOnly && !profile.submissionOnly, Hit);
        addIf(!profile.submissionOnly && fighter.interaction->SupportsKnockout(index), Knockout);
        addIf(fighter.interaction->SupportsSubmission(index), Submission);
    }
    return actions;
}

/// Game time from the action's start to that of the next one, or to the end when it finishes the fight.
float Measure(const FightAction& action) {
    FightActions sequence;
    // These actions start from the ground, so a takedown goes first and the measured action moves
    // from place 0 to place 1.
    if (action.IsGroundAttack() || action.IsGetUp())
        sequence.push_back(FightAction::Interaction(Actor, FullMountTakedown));
    const int measured = static_cast<int>(sequence.size());
    sequence.push_back(action);
    // The end shows as the runner moving on to another command, so an action that does not finish
    // the fight needs a follower. It must suit the position that the action leaves: a stand-up
    // from the ground, otherwise a strike.
    if (action.Result() != Knockout && action.Result() != Submission) {
        const bool grounded = IsGroundedAfter(action, measured > 0);
        sequence.push_back(grounded ? FightAction::Interaction(Actor, FullMountStandUp)
                                    : FightAction::Stand(Actor, {}, Hit));
    }

    Ring ring;
    ring.sparring.Run(SettleSeconds);
    auto& runner = ring.fighters.left.Object().AddComponent<FightSequenceRunner>();
    runner.Play(ring.fighters, sequence, [](FightEndReason) {});
    const auto runUntilPast = [&](int index) {
        while (runner.IsRunning() && runner.CurrentCommandIndex() <= index)
            ring.sparring.Step();
        return ring.scene.GetTime().Now();
    };
    // Waits until everything before the action is past: index 0 when a takedown precedes it, and
    // -1 when nothing does.
    const double start = runUntilPast(measured - 1);
    return static_cast<float>(runUntilPast(measured) - start);
}

} // namespace

FighterActionDurationDatabase MeasureDurations() {
    std::map<FighterActionDurationDatabase::Key, FightAction> actions;
    {
        const Ring ring;
        // When several actions share a key, emplace keeps the first, and that one alone is
        // measured.
        for (const FightAction& action : EveryAction(ring.fighters[Actor]))
            actions.emplace(*FighterActionDurationDatabase::KeyOf(action, ring.fighters), action);
    }
    FighterActionDurationDatabase database;
    for (const auto& [key, action] : actions)
        database.seconds[key] = Measure(action);
    return database;
}

} // namespace Kestrava::Lab
