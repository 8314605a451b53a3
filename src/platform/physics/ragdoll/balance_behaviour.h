#pragma once

#include "platform/physics/ragdoll/ragdoll_behaviour.h"

#include <functional>

namespace Kestrava::Engine {

enum class BalanceState { Puppet, Unpinned, GetUp };

enum class LyingSide { Supine, Prone };

/// Brings a ragdoll that lies on the floor back to its feet, along a clip that starts from a lying pose.
class BalanceBehaviour : public RagdollBehaviour {
public:
    /// Starts the get-up for that side, poses the bones at its first frame and answers its length in seconds.
    using PlayGetUp = std::function<float(LyingSide)>;

    BalanceBehaviour(Ragdoll& ragdoll, PlayGetUp playGetUp);

    BalanceState State() const { return _state; }

    /// `GetUp` moves the animated model under the pelvis and turns into `Puppet` on a timer. A ragdoll that stands
    /// plays no clip. `Unpinned` lets the bodies fall, still posed by their muscles, until the next change of state.
    void SetState(BalanceState state);

    float blendToAnimationTime = 0.2f; ///< Seconds; the mode blend that suits the start of a get-up.

    void OnKillStart() override;
    void OnPhysicsStep(float seconds) override;

private:
    float BeginGetUp();
    void SetPinMultipliers(float multiplier);

    PlayGetUp _playGetUp;
    BalanceState _state = BalanceState::Puppet;
    float _getUpSecondsLeft = 0.0f;
};

} // namespace Kestrava::Engine
