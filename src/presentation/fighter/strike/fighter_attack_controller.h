#pragma once

#include "base/event.h"
#include "platform/scene/component.h"
#include "presentation/fighter/strike/guard_opening.h"
#include "presentation/fighter/strike/standing_knockout.h"
#include "presentation/fighter/strike/strike.h"

#include <memory>

namespace Varkos::Fighter {

class FighterAttackController;
class RunningStrike;

struct FighterAttackImpactContext {
    FighterAttackController* source = nullptr;
    FighterAttackController* target = nullptr;
    AttackingBodyPart attackingBodyPart = AttackingBodyPart::LeftFist;
    AttackOutcome outcome = AttackOutcome::Hit;
    Vec3 point{}; ///< World space.
};

/// Throws a fighter's standing strikes, one at a time, each with an outcome that was decided in advance.
/// It sits on the fighter's object, above his animator, and is his handle in hit events.
class FighterAttackController : public Component {
public:
    enum class AttackPhase { Idle, Aligning, SettlingAlignment, Attacking };

    /// The profile must outlive the controller.
    explicit FighterAttackController(const FighterAttackProfile* profile = nullptr);
    ~FighterAttackController() override;

    /// Raised once for a strike that lands or is blocked, at the moment of contact.
    Event<const FighterAttackImpactContext&> AttackImpactOccurred;

    const FighterAttackProfile* Profile() const { return _profile; }
    void SetProfile(const FighterAttackProfile* profile) { _profile = profile; }
    std::span<const FighterAttack* const> Attacks() const;
    int AttackCount() const { return static_cast<int>(Attacks().size()); }
    AlignmentSettings Alignment() const;

    /// Empty for an index that holds no strike.
    std::string GetAttackName(int arrayIndex) const;

    /// The one that was set, else the nearest other fighter, who is then remembered; or none.
    FighterAttackController* Opponent();
    void SetOpponent(FighterAttackController* opponent) { _opponent = opponent; }

    /// Enabled, unlocked, alive and not striking.
    bool CanAttack() const;
    AttackPhase Phase() const;

    /// When it is accepted, `CanAttack` is false on return. A bad index or a busy fighter does nothing.
    void PlayAttackByArrayIndex(int arrayIndex, AttackOutcome outcome = AttackOutcome::Hit);

    /// Undoes all that the strike has set up, the defender's reaction too. Its clip runs out by itself.
    void CancelAttack();

    /// Locking cancels the fighter's strike and his defence.
    void SetPairedInteractionLocked(bool locked);
    void SetDefenseLocked(bool locked) { _defenseLocked = locked; }

    /// None while idle.
    const Strike* CurrentStrike() const;
    const FighterParts& Parts() const { return _parts; }

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    const FighterAttack* FindAttack(int arrayIndex) const;
    FighterAttackController* FindNearestFighter() const;
    void UpdateIK();
    const Strike* IncomingBlow() const;

    const FighterAttackProfile* _profile;
    FighterParts _parts;
    Handle<FighterAttackController> _opponent;
    std::shared_ptr<RunningStrike> _strike; ///< Shared with the frame that runs it, since a listener may replace it.
    StandingKnockout _knockout;
    GuardOpening _guard;
    Subscription _ikHook;
    bool _pairedInteractionLocked = false;
    bool _defenseLocked = false;
};

} // namespace Varkos::Fighter
