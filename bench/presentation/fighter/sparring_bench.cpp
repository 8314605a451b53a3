#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/sparring.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <benchmark/benchmark.h>

// One iteration is one frame of animation, IK and physics for both fighters. The budget is 1.5 ms.
namespace Varkos::Fighter {
namespace {

void FrameOfExchanges(benchmark::State& state) {
    constexpr AttackOutcome Outcomes[]{AttackOutcome::Hit, AttackOutcome::Block, AttackOutcome::Evade};
    Scene scene;
    const Sparring sparring{scene};
    int thrown = 0;
    for (auto _ : state) {
        if (sparring.Left().CanAttack() && sparring.Right().CanAttack()) {
            FighterAttackController& attacker = thrown % 2 == 0 ? sparring.Left() : sparring.Right();
            attacker.PlayAttackByArrayIndex(thrown % attacker.AttackCount(), Outcomes[thrown % std::size(Outcomes)]);
            ++thrown;
        }
        sparring.Step();
    }
}
BENCHMARK(FrameOfExchanges)->Unit(benchmark::kMillisecond)->Iterations(4000);

/// The solver's worst case: both bodies limp, and touching the floor and each other.
void FrameOfTwoFalls(benchmark::State& state) {
    constexpr int FallFrames = 90;
    Scene scene;
    const Sparring sparring{scene};
    int frame = 0;
    for (auto _ : state) {
        for (const FighterAttackController* fighter : {&sparring.Left(), &sparring.Right()}) {
            Ragdoll& puppet = *fighter->Parts().puppet;
            if (frame % FallFrames == 0) {
                puppet.Resurrect();
                puppet.SetMode(RagdollMode::Kinematic);
                puppet.SetBlendTime(0.0f);
            } else {
                puppet.Kill();
            }
        }
        ++frame;
        sparring.Step();
    }
}
BENCHMARK(FrameOfTwoFalls)->Unit(benchmark::kMillisecond)->Iterations(1800);

} // namespace
} // namespace Varkos::Fighter
