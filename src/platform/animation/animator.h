#pragma once

#include "platform/animation/controller/controller_player.h"
#include "platform/animation/rig/humanoid_rig.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Kestrava::Engine {

class AnimationGraph;

/// Poses a humanoid's bones from a controller, once a frame, between the updates and the late updates.
///
/// Every bone is written in every frame, so IK and ragdolls may overwrite them freely afterwards.
/// An unknown parameter or state is an ArgumentError, a layer out of range an ArgumentOutOfRangeError.
class Animator : public Component {
public:
    /// Builds the bones under `model`, the object that it is being added to. The controller must outlive it.
    Animator(GameObject& model, const Skeleton& skeleton, const AnimatorController& controller);

    /// Lets clips move this animator's own object.
    bool applyRootMotion = false;

    /// Never none.
    Transform* Bone(HumanBone bone) const { return &_rig.Bone(bone); }
    const Skeleton& GetSkeleton() const { return _actors.skeleton; }
    HumanoidRig& Rig() { return _rig; }

    const AnimatorController& Controller() const { return _player.Controller(); }
    /// Starts afresh, unless the controller is the present one.
    void SetController(const AnimatorController& controller);
    /// Puts the parameters and states back to their initial ones, and poses the bones.
    void Rebind();

    void SetFloat(std::string_view name, float value) { _player.SetValue(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const { return _player.Value(name); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

    int LayerCount() const;
    /// -1 when there is no such layer.
    int LayerIndex(std::string_view name) const;

    bool HasState(int layer, std::string_view state) const { return _player.FindState(layer, state) != nullptr; }
    /// The destination of a cross-fade is the current state from the start.
    AnimatorStateInfo CurrentState(int layer) const { return _player.Layer(layer).Current(); }
    bool IsInTransition(int layer) const { return _player.Layer(layer).IsFading(); }

    void Play(std::string_view state, int layer, float normalizedTime = 0.0f);
    /// May interrupt another cross-fade. `startSeconds` is the time in the state's clip to start from.
    void CrossFade(std::string_view state, float fadeSeconds, int layer, float startSeconds = 0.0f);

    /// Follows open transitions and poses the bones now, with no time passing and no root motion.
    void PoseNow();

    /// Whose bones the `on` places of clips hold on to. Without one, they stay where the last was seen.
    void SetPartner(Animator* partner);

private:
    friend class AnimationGraph;
    friend class AnimationSystem;

    void Awake() override;
    void Advance(float seconds);
    void WritePose();
    void ObservePartner();

    ClipActors _actors;
    ControllerPlayer _player;
    HumanoidRig _rig;
    Handle<Animator> _partner;
    std::vector<AnimationGraph*> _graphs; ///< The last one is in charge.
};

} // namespace Kestrava::Engine
