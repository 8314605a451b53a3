/*
 * Advances the services in fixed steps, with unscaled time for the economy, ads, telemetry and
 * saves, and scaled time for the fight.
 */
#include "shell/game_loop.h"

#include "platform/scene/time.h"
#include "shell/game_root.h"

namespace Kestrava::Core {
namespace {

constexpr float Step = 1 / GameConfig::PassiveTickHz;

void TickRealTime(GameRoot& root) {
    root.Economy().TickPassive(Step);
    root.Scouting().Tick(Step);
    root.Ads().Tick(Step);
    root.Telemetry().Tick(Step, root.Ads().IncomeX2Active());
    root.Save().Tick(Step);
}

} // namespace

void GameLoop::Update() {
    GameRoot* root = GameRoot::Instance();
    if (!root || !root->IsRunning() || root->GameplaySuspended())
        return;
    // A long frame runs several steps: with a step of 0.1, 0.25 seconds gives two and carries 0.05
    // over.
    for (_pending.real += GetTime().UnscaledDelta(); _pending.real >= Step;) {
        _pending.real -= Step;
        TickRealTime(*root);
    }
    for (_pending.fight += GetTime().Delta(); _pending.fight >= Step;) {
        _pending.fight -= Step;
        root->Machine().Tick(Step);
    }
}

} // namespace Kestrava::Core
