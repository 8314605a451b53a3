#include "presentation/fighter/strike/standing_knockout.h"

#include "platform/scene/component.h"

#include <utility>

namespace Varkos::Fighter {
namespace {

Routine Stabilize(std::shared_ptr<FighterKnockoutPhysicsStabilizer> stabilizer,
                  StandingKnockout::IsStriking isStriking) {
    do {
        co_await NextPhysicsStep();
    } while (stabilizer->ApplyStep(isStriking(stabilizer->Target())));
}

} // namespace

void StandingKnockout::Begin(Component& host, Ragdoll& victim, IsStriking isStriking) {
    Stop();
    _stabilizer = std::make_shared<FighterKnockoutPhysicsStabilizer>(&victim);
    host.StartRoutine(Stabilize(_stabilizer, std::move(isStriking)));
}

void StandingKnockout::Stop() {
    if (const auto stabilizer = std::exchange(_stabilizer, nullptr)) {
        stabilizer->Restore();
    }
}

} // namespace Varkos::Fighter
