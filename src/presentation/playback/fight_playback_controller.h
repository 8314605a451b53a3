#pragma once

#include "presentation/playback/display/action_presenter.h"
#include "presentation/playback/fight_sounds.h"
#include "presentation/playback/planning/fight_planner.h"
#include "presentation/playback/sequence/fight_manager.h"
#include "presentation/playback/stage/fighter_flow_controller.h"

namespace Kestrava::Fight {
class FightMachine;
}

namespace Varkos::Fighter {

/// Shows each fight that the fight machine has decided, and tells the machine when the show starts, stops and is over.
/// It decides nothing: a playback that fails, or is cut by the clock, still ends with the calculated result.
class FightPlaybackController final : public Component, public Core::IFightPlayback {
public:
    /// All that is referred to must outlive the controller.
    FightPlaybackController(FightManager& manager, FighterFlowController& flow, IFightSounds& sounds,
                            FighterActionDurationDatabase durations);

    void Initialize(Core::GameRoot& root) override;

    FightPresentationSnapshot Presentation() const { return _model.Snapshot(); }
    /// Lifts the shown maximum health to the present stats, so that a skill bought in mid-fight shows.
    /// Without an opponent, the announced one is meant.
    void RefreshPresentationStats(const Career::FighterDef* opponent = nullptr);

private:
    enum class Step { Idle, Starting, Playing, WaitingForTheBell, Completing };

    void Update() override;

    void TryStartCurrentFight();
    bool IsStageSetFor(const Fight::FightPreparation& fight) const;
    Routine StartFightAfterPreparation(Fight::FightPreparation fight, FightActions actions);
    void PlaySequence(const FightActions& actions);
    void OnFighterHit(const FightHitEvent& hit);
    void OnSequenceEnded(FightEndReason reason);
    void ContinueDecision();
    void CompleteAtTimeLimit();
    void StartResultPreparation();
    Routine CompleteFightAfterPreparation(Fight::FightPreparation fight);
    void OnFightPlaybackTimeout();
    void LetGoOfSequence();
    Routine PlaySoundAfter(float realSeconds, FightSound sound, float volume);

    Fight::FightMachine& Machine() const;
    FightProfiles ProfilesAgainst(const Career::FighterDef& opponent) const;
    FightPlanner Planner() const { return {_flow.Fighters(), _durations}; }

    FightManager& _manager;
    FighterFlowController& _flow;
    IFightSounds& _sounds;
    FighterActionDurationDatabase _durations;
    Core::GameRoot* _root = nullptr;

    FightPresentationModel _model;
    std::optional<ActionPresenter> _presenter;
    Handle<FightSequenceRunner> _runner; ///< Only while the step is Playing.
    Step _step = Step::Idle;
    RoutineHandle _staging; ///< The routine of the steps Starting and Completing.
    Subscriptions _subscriptions;
};

} // namespace Varkos::Fighter
