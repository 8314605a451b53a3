/*
 * Times the fighters' animation without a renderer: a scene step for two fighters with cross-fades
 * and inverse kinematics, and separately the loading of their skeleton and clips.
 */
#include "base/assets.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/animation/ik/look_at_ik.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/motion/fighter_motion.h"

#include <benchmark/benchmark.h>

namespace Varkos::Fighter {
namespace {

using namespace Kestrava::Engine;

// Sets up the right hand and the gaze at full weight on the same target, so that both solvers have
// work in each step.
Animator& AddReachingFighter(Scene& scene, Transform& target) {
    GameObject& model = scene.CreateObject("Fighter");
    Animator& animator = AddFighterAnimator(model);
    IkEffector& hand = model.AddComponent<FullBodyIk>().GetEffector(Effector::RightHand);
    hand.target = target;
    hand.positionWeight = 1.0f;
    LookAtIk& look = model.AddComponent<LookAtIk>();
    look.target = target;
    look.weight = 1.0f;
    return animator;
}

/// The worst frame without physics: both fighters cross-fade all the time, and reach for something too far away.
void AnimateTwoFighters(benchmark::State& state) {
    Scene scene;
    Transform& target = scene.CreateObject("Target").GetTransform();
    target.SetPosition({0.0f, 1.5f, 0.9f});
    const std::array fighters{&AddReachingFighter(scene, target), &AddReachingFighter(scene, target)};
    for (auto _ : state) {
        for (Animator* fighter : fighters) {
            // A new cross-fade starts only once the last has ended, so a fade runs its course and
            // the next begins on the following pass.
            if (!fighter->IsInTransition(0)) {
                fighter->CrossFade("RightLegHighKickJaw", 0.5f, 0);
            }
        }
        // Simulated time advances by a sixtieth of a second, however long the pass really took.
        scene.Step(1.0 / 60.0);
    }
}
BENCHMARK(AnimateTwoFighters)->Unit(benchmark::kMicrosecond);

/// What the fighters' motion adds to the game's start.
void LoadFighterMotion(benchmark::State& state) {
    for (auto _ : state) {
        // The asset is read inside the loop, so reading counts as well as parsing.
        benchmark::DoNotOptimize(
            Skeleton::FromSculpt(Kestrava::ReadAsset("fighter/sculpt.json"), "fighter/sculpt.json"));
        benchmark::DoNotOptimize(LoadFighterClips());
    }
}
BENCHMARK(LoadFighterMotion)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Varkos::Fighter
