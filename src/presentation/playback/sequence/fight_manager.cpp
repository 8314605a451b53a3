/*
 * Runs one fight at a time and pairs its impacts with planned damage. Play builds the plan,
 * subscribes to the fighters and hands the actions to the runner; ReportHit then takes one plan
 * entry per impact. What belongs to the running fight lives in _active, which EndFight clears when
 * the runner reports the end, be it completed, failed or stopped.
 */
#include "presentation/playback/sequence/fight_manager.h"

#include "core/economy_formulas.h"
#include "platform/scene/game_object.h"
#include "presentation/playback/sequence/damage_popup.h"

namespace Varkos::Fighter {

void FightManager::Shutdown() {
    // First, so that whoever hears of the stop can tell that nothing more may be played.
    _initialized = false;
    StopActiveFight();
}

FightSequenceRunner& FightManager::Play(const FightParticipants& fighters, const FightActions& actions) {
    if (!_initialized)
        throw InvalidOperationError(
            "FightManager is not initialized. It must be initialized from GameRoot's start-up.");
    // The arguments are checked before the running fight is stopped, so a call refused here leaves
    // it playing.
    if (fighters.left.attack == fighters.right.attack)
        throw ArgumentError("Left and right fighter must be different.");
    if (std::ranges::count(actions, FightActionType::None, &FightAction::Type) > 0)
        throw InvalidOperationError("Fight action is not initialized.");
    StopActiveFight();

    auto& runner = fighters.left.Object().GetOrAddComponent<FightSequenceRunner>();
    // Must be set before the next two calls: ListenToImpacts stores into it, and the runner may
    // end, and so clear it, within its Play.
    _active = ActiveFight{runner, fighters.left.Object(), DamagePlan(actions, fighters)};
    ListenToImpacts(fighters);
    runner.Play(fighters, actions, [manager = Handle<FightManager>(this)](FightEndReason reason) {
        if (manager)
            manager->EndFight(reason);
    });
    FightStarted.Raise();
    return runner;
}

void FightManager::StopActiveFight() {
    // Stop calls back into EndFight, so _active is cleared and FightEnded raised before this
    // returns.
    if (_active && _active->runner)
        _active->runner->Stop();
}

void FightManager::ListenToImpacts(const FightParticipants& fighters) {
    const auto onStrike = [this](const FighterAttackImpactContext& hit) {
        ReportHit(*hit.source, hit.point, hit.outcome == AttackOutcome::Block,
                  hit.outcome == AttackOutcome::Knockout ? "KO" : "");
    };
    _active->impacts += fighters.left.attack->AttackImpactOccurred.Subscribe(onStrike);
    _active->impacts += fighters.right.attack->AttackImpactOccurred.Subscribe(onStrike);

    // Paired events are raised on both fighters, so listening to one hears each exactly once.
    _active->impacts += fighters.left.interaction->PairedImpactOccurred.Subscribe(
        [this](const PairedImpactContext& hit) { ReportHit(*hit.source, hit.point, false, hit.knockout ? "KO" : ""); });
    _active->impacts += fighters.left.interaction->PairedSubmissionOccurred.Subscribe(
        [this](const PairedSubmissionContext& hold) { ReportHit(*hold.source, hold.point, false, "SUB"); });
}

void FightManager::ReportHit(const Component& source, Vec3 point, bool blocked, std::string_view finishText) {
    // Blocked and finishing impacts take an entry too, which keeps the plan in step. The entry is
    // a copy, so it stays valid if a listener to the event below stops the fight.
    const HitDamage damage = _active->damage.TakeNext();
    FighterHit.Raise({SideOf(_active->leftFighter == &source.GetObject()), point, damage.value, blocked, damage.final});
    if (!finishText.empty())
        DamagePopup::Show(GetScene(), point, std::string(finishText));
    else if (damage.value > 0)
        DamagePopup::Show(GetScene(), point, "-" + Core::EconomyFormulas::FormatNumber(damage.value));
}

void FightManager::EndFight(FightEndReason reason) {
    // Cleared first, so that a listener may start the next fight with Play without losing it here.
    _active.reset();
    FightEnded.Raise(reason);
}

} // namespace Varkos::Fighter
