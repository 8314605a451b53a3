/*
 * Keeps two fighters on stage and turns the right-hand one into each new opponent. Initialize
 * checks the setup, creates and links both, then starts the first change; later changes start when
 * the game root reports a finished fight. A change is one routine: send off the old opponent,
 * dress the same object as the next, walk him in and report him ready. _transition holds that
 * routine, while _displayedOpponent and _opponentStands tell callers how far it has come.
 */
#include "presentation/playback/stage/fighter_flow_controller.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "presentation/camera/fight_camera_controller.h"
#include "presentation/fighter/locomotion/fighter_size_controller.h"
#include "presentation/fighter/look_at/fighter_look_at_controller.h"
#include "presentation/looks/fighter_appearance_provider.h"
#include "shell/game_root.h"

namespace Varkos::Fighter {
namespace {

using Core::GameConfig::FighterLookTransitionBlendSec;
using enum FightSide;

constexpr float ResultHoldSeconds = 4;

FighterLookAtController* GazeOf(const FightActorControllers& fighter) {
    return fighter ? fighter.Object().GetComponent<FighterLookAtController>() : nullptr;
}

} // namespace

FighterFlowController::FighterFlowController(FighterSetup setup, FighterTransitionSettings transition)
    : _setup(std::move(setup)), _walks{_setup.marks, transition} {}

void FighterFlowController::Initialize(Core::GameRoot& root) {
    if (_root)
        return;
    // Runs before _root is set, so a setup that throws here does not count as initialised and a
    // later call starts afresh.
    ValidateSetup();
    _root = &root;
    _appearance = GetObject().GetComponent<IFighterAppearanceProvider>();
    _fightFinished = root.Machine().OnFightFinished.Subscribe([this] { ChangeOpponent(); });

    _fighters.left = CreateFighter(_setup.playerTemplate, Left, "PlayerFighter");
    if (_appearance)
        _appearance->ApplyPlayer(_fighters.left.Object());
    _fighters.left.interaction->PrepareForEntranceImmediately();
    _fighters.right = CreateFighter(_setup.opponentTemplate, Right, "OpponentFighter");
    // Each attack controller needs the other, so the link waits until both fighters exist. It
    // holds for later opponents too, since they reuse this object.
    _fighters.left.attack->SetOpponent(_fighters.right.attack.Get());
    _fighters.right.attack->SetOpponent(_fighters.left.attack.Get());
    FocusCameraOnPlayer();
    ChangeOpponent();
}

// All of it now: found in the middle of a change of opponents, a gap would lock the game.
void FighterFlowController::ValidateSetup() const {
    if (!_setup.playerTemplate || !_setup.opponentTemplate)
        throw InvalidOperationError("The player's and the opponent's fighter templates must be assigned.");
    if (!_setup.wrestlerAnimatorController)
        throw MissingComponentError("The wrestler override controller is not assigned.");
}

FightActorControllers FighterFlowController::CreateFighter(const FighterSetup::Template& from, FightSide side,
                                                           std::string name) {
    const StageMark& mark = _setup.marks[side];
    const FighterCorner corner = side == Left ? FighterCorner::Blue : FighterCorner::Red;
    GameObject& fighter = from(
        GetScene(), {.name = std::move(name), .position = mark.position, .rotation = mark.rotation, .corner = corner});
    // Dress dereferences the Animator without a test and relies on this check.
    if (!fighter.GetComponentInChildren<Animator>())
        throw MissingComponentError(fighter.Name() + ": fighter templates must contain an Animator.");
    return FightActorControllers(fighter);
}

// Board and position together identify an opponent; a difference in size or archetype alone does
// not count. False until one has been announced.
bool FighterFlowController::HasDisplayedOpponent(const Career::FighterDef& opponent) const {
    return _displayedOpponent && _displayedOpponent->globalBoard == opponent.globalBoard &&
           _displayedOpponent->position == opponent.position;
}

Routine FighterFlowController::PrepareFightStart() {
    // Awaited here and not passed on: the temporary StagePoses lives until this expression ends,
    // and its coroutine uses it across frames.
    co_await Poses().PrepareFightStart();
}

Routine FighterFlowController::PrepareFightResult(Fight::FightResult result) {
    FocusCameraOnFight();
    co_await Poses().PrepareFightResult(result);
}

void FighterFlowController::FocusCameraOnFight() {
    if (_setup.cameraController)
        _setup.cameraController->SetFighters(_fighters.left.interaction.Get(), _fighters.right.interaction.Get());
}

void FighterFlowController::FocusCameraOnPlayer() {
    if (_setup.cameraController)
        _setup.cameraController->FocusPlayer(_fighters.left.interaction.Get(),
                                             _setup.marks.right.position.x - _setup.marks.left.position.x);
}

void FighterFlowController::ChangeOpponent() {
    // A change puts the opponent right from any state, so one that is under way can simply be dropped.
    _transition.Stop();
    // The target is read once, here, and the routine takes it by value, so its copy survives each
    // suspension.
    _transition = StartRoutine(ChangeOpponentRoutine(_root->Machine().Target()));
}

Routine FighterFlowController::ChangeOpponentRoutine(Career::FighterDef next) {
    if (_displayedOpponent)
        co_await SendOpponentOff();

    _displayedOpponent = next;
    OpponentChanged.Raise(next);
    _opponentStands = false;
    GameObject& opponent = _fighters.right.Object();
    Dress(opponent, next);
    co_await Poses().PrepareEntrance();

    // A blend of 0 leaves no fade running when the opponent is put at the entry. The override then
    // holds through the walk, until SettleOpponent clears it.
    LookAway(0);
    _walks.PlaceAtEntry(opponent);
    co_await _walks.MoveToMarks({_fighters.left.Object(), opponent});
    SettleOpponent();
}

Routine FighterFlowController::SendOpponentOff() {
    // A change that is dropped and started anew comes through here again, and the hold starts
    // over.
    co_await WaitSeconds(ResultHoldSeconds);
    FocusCameraOnPlayer();
    LookAway(FighterLookTransitionBlendSec);
    // Read before the reset below, which a defeated man must not get: he is carried off as he
    // lies, while anyone else is made ready and walks.
    const bool down = _fighters.right.interaction->IsTerminallyDefeated();
    if (!down)
        _fighters.right.interaction->PrepareForEntranceImmediately();
    co_await _walks.MoveOutgoing(_fighters.right.Object(), _fighters.left.Object(),
                                 down ? OutgoingGait::Carried : OutgoingGait::Walking);
}

void FighterFlowController::Dress(GameObject& fighter, const Career::FighterDef& opponent) {
    fighter.GetOrAddComponent<FighterSizeController>().Configure(opponent.size);
    if (_appearance)
        _appearance->ApplyOpponent(fighter, opponent);

    Animator& animator = *fighter.GetComponentInChildren<Animator>();
    // The controller in place may still be the override from a wrestler before him. If it has a
    // base, that base is the striker's; if not, it is itself the striker's. A striker who follows
    // a wrestler thus gets the base back.
    const AnimatorController& striker =
        animator.Controller().base ? *animator.Controller().base : animator.Controller();
    animator.SetController(opponent.archetype == Core::ArchetypeType::Wrestler ? *_setup.wrestlerAnimatorController
                                                                               : striker);
}

void FighterFlowController::SettleOpponent() {
    _opponentStands = true;
    // Cleared while this routine is still on its last step, so that listeners called below already
    // find IsChangingOpponent false.
    _transition = {};
    for (const FightSide side : {Left, Right}) {
        if (FighterLookAtController* gaze = GazeOf(_fighters[side]))
            gaze->ClearWeightOverride(FighterLookTransitionBlendSec);
    }
    _root->Machine().MarkNextFightReady();
    OpponentReady.Raise(*_displayedOpponent);
}

void FighterFlowController::LookAway(float blendSeconds) {
    for (const FightSide side : {Left, Right}) {
        if (FighterLookAtController* gaze = GazeOf(_fighters[side]))
            gaze->SetWeightOverride(0, blendSeconds);
    }
}

} // namespace Varkos::Fighter
