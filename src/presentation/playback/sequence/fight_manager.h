#pragma once

#include "presentation/playback/sequence/damage_plan.h"
#include "presentation/playback/sequence/fight_sequence_runner.h"
#include "shell/fight_stage.h"

namespace Varkos::Fighter {

struct FightHitEvent {
    FightSide source = FightSide::Left; ///< Who dealt the blow.
    Vec3 point{};
    double damage = 0; ///< As planned for this impact.
    bool blocked = false;
    bool final = false; ///< The last impact of its action.
};

/// The one place where a list of actions becomes motion. It answers each impact that the fighters report with its
/// planned damage, as an event and as a number that floats up from the spot.
class FightManager final : public Component, public Core::IFightManager {
public:
    Event<> FightStarted;
    Event<FightEndReason> FightEnded;
    Event<const FightHitEvent&> FighterHit;

    void Initialize() override { _initialized = true; }
    void Shutdown() override;
    bool IsInitialized() const { return _initialized; }

    /// Stops the sequence that is running, if any. The new one may end within the call.
    FightSequenceRunner& Play(const FightParticipants& fighters, const FightActions& actions);

private:
    struct ActiveFight {
        Handle<FightSequenceRunner> runner;
        Handle<GameObject> leftFighter;
        DamagePlan damage;
        Subscriptions impacts;
    };

    void StopActiveFight();
    void ListenToImpacts(const FightParticipants& fighters);
    void ReportHit(const Component& source, Vec3 point, bool blocked, std::string_view finishText);
    void EndFight(FightEndReason reason);

    std::optional<ActiveFight> _active;
    bool _initialized = false;
};

} // namespace Varkos::Fighter
