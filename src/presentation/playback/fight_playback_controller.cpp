/*
 * Carries each decided fight through its steps, from Idle over Starting and Playing to Completing
 * and back to Idle. Events and the frame update both try to start the current fight; a routine
 * then prepares the stage, opens the display model and plays the planned actions. While a sequence
 * runs, its hits go through the presenter into the model. However the sequence ends, a second
 * routine settles the display and reports completion to the machine, except after a watchdog
 * timeout, which just clears everything. _runner marks a live sequence, and events that arrive
 * without it are ignored.
 */
#include "presentation/playback/fight_playback_controller.h"

#include "base/log.h"
#include "platform/scene/time.h"
#include "shell/game_root.h"

namespace Varkos::Fighter {

using namespace Core::GameConfig;
using Core::FinishType;

FightPlaybackController::FightPlaybackController(FightManager& manager, FighterFlowController& flow,
                                                 IFightSounds& sounds, FighterActionDurationDatabase durations)
    : _manager(manager), _flow(flow), _sounds(sounds), _durations(std::move(durations)) {}

void FightPlaybackController::Initialize(Core::GameRoot& root) {
    if (_root)
        return;
    // Has to be set first, because Machine() and ProfilesAgainst() go through it.
    _root = &root;
    _sounds.Preload();
    Machine().SetPlaybackDrivenCompletion(true);

    const auto showPairing = [this](const Career::FighterDef& opponent) {
        _model.PrepareOpponent(ProfilesAgainst(opponent));
    };
    _subscriptions += Machine().OnFightPrepared.Subscribe([this] { TryStartCurrentFight(); });
    _subscriptions += Machine().OnFightPlaybackTimeout.Subscribe([this] { OnFightPlaybackTimeout(); });
    _subscriptions += _flow.OpponentChanged.Subscribe(showPairing);
    _subscriptions += _flow.OpponentReady.Subscribe([this] { TryStartCurrentFight(); });
    _subscriptions += _manager.FightEnded.Subscribe([this](FightEndReason reason) { OnSequenceEnded(reason); });
    _subscriptions += _manager.FighterHit.Subscribe([this](const FightHitEvent& hit) { OnFighterHit(hit); });

    showPairing(_flow.DisplayedOpponent().value_or(Machine().Target()));
    // A fight may have been prepared before the subscriptions existed, so its event would have
    // been missed.
    TryStartCurrentFight();
}

void FightPlaybackController::RefreshPresentationStats(const Career::FighterDef* opponent) {
    if (_root)
        _model.UpdateProfiles(
            ProfilesAgainst(opponent ? *opponent : _flow.DisplayedOpponent().value_or(Machine().Target())));
}

void FightPlaybackController::Update() {
    // While gameplay is suspended, neither a new start nor the time limit is looked at.
    if (!_root || _root->GameplaySuspended())
        return;
    if (_runner)
        _presenter->Follow(_runner->CurrentCommandIndex(), GetTime().Delta());
    if (_step == Step::Idle)
        TryStartCurrentFight();
    else if ((_step == Step::Playing || _step == Step::WaitingForTheBell) && Machine().FightRemainingSec() <= 0)
        CompleteAtTimeLimit();
}

void FightPlaybackController::TryStartCurrentFight() {
    if (_step != Step::Idle || _flow.IsChangingOpponent())
        return;
    const Fight::FightPreparation fight = Machine().CurrentFight();
    if (!IsStageSetFor(fight))
        return;
    // Drops the presenter of the previous fight, so that a fight without actions does not present
    // old ones when it completes.
    _presenter.reset();
    FightActions actions = Planner().PrepareActions(fight, ProfilesAgainst(fight.enemy));
    if (actions.empty())
        return StartResultPreparation();
    _step = Step::Starting;
    _staging = StartRoutine(StartFightAfterPreparation(fight, std::move(actions)));
}

bool FightPlaybackController::IsStageSetFor(const Fight::FightPreparation& fight) const {
    // The script identifies the fight. A copy held across a wait no longer matches once the
    // machine has moved on to another script.
    const bool isCurrent = Machine().CurrentPhase() == Fight::FightMachine::Phase::Fighting && fight.script &&
                           fight.script == Machine().CurrentScript();
    return isCurrent && _manager.IsInitialized() && !_flow.IsChangingOpponent() && _flow.HasOpponent(fight.enemy);
}

// The fight and its actions are taken by value, as they must live in the routine across its wait.
Routine FightPlaybackController::StartFightAfterPreparation(Fight::FightPreparation fight, FightActions actions) {
    co_await _flow.PrepareFightStart();
    // Goes back to Idle before the second check, so that if the stage is no longer set, Update can
    // try again.
    _step = Step::Idle;
    if (!IsStageSetFor(fight))
        co_return;
    _flow.FocusCameraOnFight();
    Machine().StartFightPlayback();
    if (fight.enemy.IsChampion())
        _sounds.Play(FightSound::ChampionFight, ChampionFightSounds::Volume);
    // The model must be active and its bars sized before the first action or hit arrives. This is
    // not part of PlaySequence, because the fill of a decision continues with the same bars.
    _model.BeginFight(ProfilesAgainst(fight.enemy), actions);
    PlaySequence(actions);
}

void FightPlaybackController::PlaySequence(const FightActions& actions) {
    const auto finish = std::ranges::find_if(actions, &FightAction::IsTerminal);
    // The presenter also gets the length of the finishing action, or 0 if there is none or its
    // length is unknown.
    _presenter.emplace(_model, actions, finish != actions.end() ? Planner()(*finish).value_or(0) : 0);
    FightSequenceRunner& runner = _manager.Play(_flow.Fighters(), actions);
    _step = Step::Playing;
    // An end announced while Play is still running finds _runner empty and is ignored; the check
    // below catches a sequence that is already over.
    _runner = runner;
    if (!runner.IsRunning())
        OnSequenceEnded(FightEndReason::Failed);
}

void FightPlaybackController::OnFighterHit(const FightHitEvent& hit) {
    if (!_runner)
        return;
    // Brings the presenter up to the running command first, so that the hit is registered after
    // the start of its action.
    _presenter->PresentThrough(_runner->CurrentCommandIndex());
    const FightAction action = _presenter->ActionAt(_runner->CurrentCommandIndex());
    const Fight::FightResult result = Machine().CurrentFight().result;

    // A hit marked final counts as the finish only within a terminal action. For a submission the
    // attacker is taken from the result instead of from the hit.
    const bool final = hit.final && action.IsTerminal();
    const bool submits = final && result.finishType == FinishType::Submission;
    _model.RegisterHit(
        {submits ? SideOf(result.finisherIsPlayer) : hit.source, hit.damage, hit.blocked, final, submits}, action);
    if (final && result.finishType != FinishType::Decision)
        StartRoutine(PlaySoundAfter(FightStoppedSoundDelaySeconds, FightSound::Stopped, FightStoppedSoundVolume));
}

void FightPlaybackController::OnSequenceEnded(FightEndReason reason) {
    if (!_runner)
        return;
    LetGoOfSequence();
    if (reason == FightEndReason::Stopped) {
        // Only the game's end, or the fighter's, stops a sequence behind our back. Nothing new may start then.
        _step = Step::WaitingForTheBell;
    } else if (reason == FightEndReason::Failed) {
        Log::Error("Fight playback failed; calculated result will be applied.");
        StartResultPreparation();
    } else if (Machine().CurrentFight().result.finishType == FinishType::Decision) {
        ContinueDecision();
    } else {
        StartResultPreparation();
    }
}

void FightPlaybackController::ContinueDecision() {
    _step = Step::WaitingForTheBell;
    // When this fill ends, OnSequenceEnded comes back here for the time still left. If no strike
    // or pause fits any more, the step stays at WaitingForTheBell and Update completes the fight
    // at zero.
    if (const FightActions fill = Planner().CreateStandingFill(Machine().FightRemainingSec()); !fill.empty())
        PlaySequence(fill);
}

void FightPlaybackController::CompleteAtTimeLimit() {
    _sounds.Play(FightSound::TimeExpired, FightTimeLimitSoundVolume);
    LetGoOfSequence();
    StartResultPreparation();
}

void FightPlaybackController::StartResultPreparation() {
    Machine().StopFightPlayback();
    _step = Step::Completing;
    _staging = StartRoutine(CompleteFightAfterPreparation(Machine().CurrentFight()));
}

// The copy of the fight is still needed after CompleteFightPlayback, when the machine may hold the
// next one.
Routine FightPlaybackController::CompleteFightAfterPreparation(Fight::FightPreparation fight) {
    // Keeps the completion out of the event or update that asked for it.
    co_await NextFrame();
    // The index lies beyond any command, so actions that the playback did not reach are presented
    // too. There is no presenter if the fight had no actions.
    if (_presenter)
        _presenter->PresentThrough(INT32_MAX);
    co_await _flow.PrepareFightResult(fight.result);

    if (fight.result.finishType == FinishType::Decision)
        _model.ResolveDecision(SideOf(fight.result.playerWon));
    _model.EndFight();
    // Idle comes before the call to the machine; otherwise a fight prepared during that call would
    // be turned away by TryStartCurrentFight.
    _step = Step::Idle;
    Machine().CompleteFightPlayback();
    if (fight.enemy.IsChampion()) {
        const FightSound sting = fight.result.playerWon ? FightSound::ChampionVictory : FightSound::ChampionDefeat;
        StartRoutine(PlaySoundAfter(ChampionFightSounds::ResultDelaySeconds, sting, ChampionFightSounds::Volume));
    }
}

// The machine finishes the fight by itself right after this, so nothing of it may live on into the next.
void FightPlaybackController::OnFightPlaybackTimeout() {
    Log::Warning("[Fight] The playback did not end within {} s; the calculated result is applied.", FightWatchdogSec);
    LetGoOfSequence();
    // Stops a start or completion that is still waiting, which would otherwise resume and act on a
    // later fight.
    _staging.Stop();
    _flow.RecoverFightState();
    _model.EndFight();
    _step = Step::Idle;
}

void FightPlaybackController::LetGoOfSequence() {
    // _runner is emptied before Stop, so a FightEnded raised by it is ignored and does not start a
    // second completion. A set _runner implies a presenter, since PlaySequence creates that first.
    if (const Handle<FightSequenceRunner> runner = std::exchange(_runner, nullptr)) {
        _presenter->PresentThrough(runner->CurrentCommandIndex());
        if (runner->IsRunning())
            runner->Stop();
    }
}

Routine FightPlaybackController::PlaySoundAfter(float realSeconds, FightSound sound, float volume) {
    co_await WaitRealSeconds(realSeconds);
    _sounds.Play(sound, volume);
}

Fight::FightMachine& FightPlaybackController::Machine() const {
    return _root->Machine();
}

FightProfiles FightPlaybackController::ProfilesAgainst(const Career::FighterDef& opponent) const {
    return {Fight::FightStatProfile::Player(_root->State().Power(), _root->State().SkillPowersSnapshot()),
            Fight::FightStatProfile::EnemyPower(_root->CareerService().EnemyPower(opponent), opponent.archetype)};
}

} // namespace Varkos::Fighter
