#pragma once

#include "career/fighter_def.h"
#include "presentation/fighter/fighter_factory.h"
#include "presentation/playback/stage/stage_poses.h"
#include "shell/fight_stage.h"

namespace Kestrava::Engine {
struct AnimatorController;
}

namespace Varkos {
class FightCameraController;
}

namespace Varkos::Fighter {

class IFighterAppearanceProvider;

/// What the stage is made from.
struct FighterSetup {
    using Template = std::function<GameObject&(Scene&, const FighterSpawn&)>;

    BySide<StageMark> marks;
    Template playerTemplate;
    Template opponentTemplate;
    const AnimatorController* wrestlerAnimatorController = nullptr;
    Handle<FightCameraController> cameraController; ///< May be none.
};

/// Owns the two fighters and stages all around the bout. There is only ever one opponent: after each fight he slides
/// off, is dressed as the next, and walks in again. Once he stands on his mark, the next fight may begin.
class FighterFlowController final : public Component, public Core::IFighterFlow {
public:
    explicit FighterFlowController(FighterSetup setup, FighterTransitionSettings transition = {});

    Event<const Career::FighterDef&> OpponentChanged; ///< He is announced, and about to walk in.
    Event<const Career::FighterDef&> OpponentReady;

    void Initialize(Core::GameRoot& root) override;

    const FightParticipants& Fighters() const { return _fighters; }
    /// The opponent who was last announced.
    const std::optional<Career::FighterDef>& DisplayedOpponent() const { return _displayedOpponent; }
    bool IsChangingOpponent() const { return _transition.IsRunning(); }
    /// Whether he has walked in and has not yet been replaced.
    bool HasOpponent(const Career::FighterDef& opponent) const {
        return _opponentStands && HasDisplayedOpponent(opponent);
    }
    bool HasDisplayedOpponent(const Career::FighterDef& opponent) const;

    Routine PrepareFightStart();
    Routine PrepareFightResult(Fight::FightResult result);
    void RecoverFightState() { FightStateRecovery::Recover(_fighters); }
    void FocusCameraOnFight();
    void FocusCameraOnPlayer();

private:
    void ValidateSetup() const;
    FightActorControllers CreateFighter(const FighterSetup::Template& from, FightSide side, std::string name);
    void ChangeOpponent();
    Routine ChangeOpponentRoutine(Career::FighterDef next);
    Routine SendOpponentOff();
    void Dress(GameObject& fighter, const Career::FighterDef& opponent);
    void SettleOpponent();
    void LookAway(float blendSeconds);
    StagePoses Poses() { return {*this, _walks, _fighters}; }

    FighterSetup _setup;
    StageWalks _walks;
    Core::GameRoot* _root = nullptr;
    IFighterAppearanceProvider* _appearance = nullptr;
    FightParticipants _fighters;
    std::optional<Career::FighterDef> _displayedOpponent;
    bool _opponentStands = false;
    RoutineHandle _transition;
    Subscription _fightFinished;
};

} // namespace Varkos::Fighter
