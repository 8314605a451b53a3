/*
 * Turns the planned actions and reported hits of a bout into bar values, threat levels and a text
 * key, which Snapshot hands out together. BeginFight sizes each fighter's capacity from the whole
 * list of actions; then BeginAction moves threats and text as an action starts, and RegisterHit
 * drains the bars as impacts land. Condition is kept as a fraction of the capacity, so the
 * capacity can grow in mid-fight without touching it. ResolveDecision has to come before EndFight,
 * since it does nothing once _active is false.
 */
#include "presentation/playback/display/fight_presentation_model.h"

#include "core/config/stage.h"
#include "fight/mma_fight_simulator.h"

#include <algorithm>

namespace Varkos::Fighter {
namespace {

using namespace Kestrava::Core::GameConfig;
using enum FightSide;

/// A text for when the player acts, and one for when his opponent does.
using Keys = BySide<std::string_view>;

constexpr Keys AttackKeys{"fight_hud_action_player_attack", "fight_hud_action_opponent_attack"};
constexpr Keys GroundKeys{"fight_hud_action_player_ground", "fight_hud_action_opponent_ground"};
constexpr Keys TakedownKeys{"fight_hud_action_player_takedown", "fight_hud_action_opponent_takedown"};
constexpr Keys HitKeys{"fight_hud_action_player_hit", "fight_hud_action_opponent_hit"};
// This table and the next two are also indexed by the attacker, but their texts name the other
// fighter: a blocked strike by the left side, the player, reads as
// fight_hud_action_opponent_blocked.
constexpr Keys BlockedKeys{"fight_hud_action_opponent_blocked", "fight_hud_action_player_blocked"};
constexpr Keys EvadedKeys{"fight_hud_action_opponent_evaded", "fight_hud_action_player_evaded"};
constexpr Keys FinishKeys{"fight_hud_action_opponent_critical", "fight_hud_action_player_critical"};

// The kind of action is tested before its result, so an evaded takedown still reads as a takedown.
std::string_view KeyOf(const FightAction& action) {
    if (action.IsGetUp())
        return "fight_hud_action_get_up";
    if (action.IsTakedown())
        return TakedownKeys[action.Side()];
    if (action.Result() == FightResult::Evade)
        return EvadedKeys[action.Side()];
    if (action.Result() == FightResult::Block)
        return BlockedKeys[action.Side()];
    return (action.IsGroundAttack() ? GroundKeys : AttackKeys)[action.Side()];
}

std::string_view KeyOf(const PresentedHit& hit) {
    return (hit.final ? FinishKeys : hit.blocked ? BlockedKeys : HitKeys)[hit.attacker];
}

} // namespace

float FightPresentationModel::FighterState::Ceiling() const {
    return finished ? 1 : FightHudThreatCeiling;
}

// Lost condition counts as a knockout threat by itself: at a condition of 0.3 the threat is at
// least 0.7, unless the ceiling is lower.
float FightPresentationModel::FighterState::KoThreat() const {
    return std::clamp(std::max(koThreat, 1 - condition), 0.0f, Ceiling());
}

float FightPresentationModel::FighterState::SubmissionThreat() const {
    return std::clamp(submissionThreat, 0.0f, Ceiling());
}

// Stores the limited values, so that sums cannot pile up past the ceiling or below zero and a
// later change shows at once.
void FightPresentationModel::FighterState::ClampThreats() {
    koThreat = KoThreat();
    submissionThreat = SubmissionThreat();
}

void FightPresentationModel::PrepareOpponent(const FightProfiles& profiles) {
    // With no actions there is no damage to come, so the capacity rests on the profiles alone.
    // BeginFight also raises _active, which is why both flags are set after it.
    BeginFight(profiles, {});
    _active = false;
    _awaitsBell = true;
}

void FightPresentationModel::BeginFight(const FightProfiles& profiles, const FightActions& actions) {
    BySide<double> incoming;
    // With 90 damage to come and a reserve of 0.1, the capacity below is 90 / 0.9 = 100, and the
    // planned hits leave a tenth of the bar.
    for (const FightAction& action : actions)
        incoming[action.DamagedSide()] += action.Damage();
    // Each bar has room for all the damage that is to come, with the reserve left over.
    for (const FightSide side : {Left, Right})
        _fighters[side] = {.conditionCapacity = incoming[side] / (1.0 - FightHudConditionReserve), .condition = 1};
    UpdateProfiles(profiles);
    _control = FightControlScore(profiles);
    _actionKey = "fight_hud_action_start";
    _active = true;
    _awaitsBell = false;
}

void FightPresentationModel::UpdateProfiles(const FightProfiles& profiles) {
    for (const FightSide side : {Left, Right}) {
        // The condition is left as it is, so the shown health rises in proportion: at 0.5, a
        // capacity going from 100 to 120 lifts it from 50 to 60.
        double& capacity = _fighters[side].conditionCapacity;
        capacity = std::max(capacity, Kestrava::Fight::MmaFightSimulator::MaxHp(profiles[side]));
    }
}

void FightPresentationModel::BeginAction(const FightAction& action) {
    if (!_active || action.Type() == FightActionType::Pause)
        return;
    _control.RegisterAction(action);
    ApplyThreatsOf(action);
    _actionKey = KeyOf(action);
}

void FightPresentationModel::ApplyThreatsOf(const FightAction& action) {
    FighterState& defender = _fighters[Opposite(action.Side())];
    if (action.IsTakedown())
        defender.submissionThreat += FightHudTakedownThreat;
    if (action.IsGroundAttack())
        defender.submissionThreat += FightHudGroundThreat;
    // A get-up relieves both fighters, whoever made it.
    for (FighterState* fighter : {&_fighters.left, &_fighters.right}) {
        if (action.IsGetUp())
            fighter->submissionThreat -= FightHudGetUpThreatRelief;
        fighter->ClampThreats();
    }
}

void FightPresentationModel::RegisterHit(const PresentedHit& hit, const FightAction& action) {
    if (!_active)
        return;
    FighterState& defender = _fighters[Opposite(hit.attacker)];
    const auto share = static_cast<float>(defender.conditionCapacity > 0 ? hit.damage / defender.conditionCapacity : 0);
    // A capacity of 100 and a hit of 20 give a share of 0.2, taking a condition of 0.5 to 0.3.
    // Short of the final hit, the reserve is the floor.
    defender.condition = hit.final ? 0 : std::max(FightHudConditionReserve, defender.condition - share);
    if (hit.submissionFinish)
        defender.submissionThreat = 1;
    else
        defender.koThreat += FightHudKoThreatFromDamage * share;
    // Must precede the clamp, which lets a threat reach 1 only for a finished fighter.
    defender.finished |= hit.final;
    defender.ClampThreats();

    _control.RegisterHit(action, hit.attacker, hit.damage, hit.blocked, hit.final);
    // The impacts of a takedown keep the text that BeginAction chose.
    if (!action.IsTakedown())
        _actionKey = KeyOf(hit);
}

// The condition stays untouched here; it drops to zero with the final hit.
void FightPresentationModel::ArmSubmissionFinish(FightSide attacker) {
    if (!_active)
        return;
    FighterState& defender = _fighters[Opposite(attacker)];
    defender.submissionThreat = 1;
    defender.finished = true;
    defender.ClampThreats();
}

void FightPresentationModel::ResolveDecision(FightSide winner) {
    constexpr float Margin = FightHudConditionReserve;
    float& won = _fighters[winner].condition;
    float& lost = _fighters[Opposite(winner)].condition;
    if (!_active || won - lost >= Margin)
        return;
    // With a margin of 0.1, conditions of 0.3 for the winner and 0.5 for the loser become 0.6 and
    // 0.5. If the loser stands at 0.95, the winner stops at 1 and the loser drops to 0.9.
    won = std::min(1.0f, lost + Margin);
    lost = std::max(Margin, std::min(lost, won - Margin));
}

FightPresentationSnapshot FightPresentationModel::Snapshot() const {
    const auto& [player, opponent] = _fighters;
    return {
        .active = _active,
        .awaitsBell = _awaitsBell,
        .playerCondition = player.condition,
        .opponentCondition = opponent.condition,
        .playerHp = player.condition * player.conditionCapacity,
        .playerMaxHp = player.conditionCapacity,
        .opponentHp = opponent.condition * opponent.conditionCapacity,
        .opponentMaxHp = opponent.conditionCapacity,
        .playerKoThreat = player.KoThreat(),
        .opponentKoThreat = opponent.KoThreat(),
        .playerSubmissionThreat = player.SubmissionThreat(),
        .opponentSubmissionThreat = opponent.SubmissionThreat(),
        .playerScore = _control.Of(Left),
        .opponentScore = _control.Of(Right),
        .control = _control.Control(),
        .advantage = _control.Advantage(),
        .actionKey = _actionKey,
    };
}

} // namespace Varkos::Fighter
