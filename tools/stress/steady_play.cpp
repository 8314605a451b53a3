/*
 * Helpers that move a trial's game forward: one steps frames until a fight ends, the other pays
 * for a skill level.
 */
#include "stress/steady_play.h"

#include "stress/trial.h"

namespace Kestrava::Stress {
namespace {

constexpr int MostFramesPerFight = 120 * Engine::OffscreenHost::FramesPerSecond;

} // namespace

void FinishAFight(Playtest::PlayedGame& game) {
    bool finished = false;
    // The handler writes to a local variable, so the subscription must not outlive this call.
    const Subscription watch = game.Root().Machine().OnFightFinished.Subscribe([&](auto&&...) { finished = true; });
    for (int frame = 0; frame < MostFramesPerFight && !finished; ++frame)
        game.Host().Step();
    Require(finished, "The fights have stopped.");
}

void GiftALevel(Core::GameState& state, Core::SkillType skill) {
    state.AddCash(state.GetSkillCost(skill));
    Require(state.TryBuySkill(skill), "The purchase was refused.");
}

} // namespace Kestrava::Stress
