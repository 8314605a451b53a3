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

KnockoutFall KnockoutFallOf(HitTarget target) {
    constexpr float ChinPush = 0.6f;
    constexpr float BodyPush = 0.25f;
    constexpr float LegPush = 0.2f;
    if (IsLegTarget(target))
        return {"KnockoutLeg", LegPush};
    using enum HitTarget;
    switch (target) {
    case LeftTemple:
    case LeftJaw:
        return {"KnockoutChinLeft", ChinPush};
    case RightTemple:
    case RightJaw:
        return {"KnockoutChinRight", ChinPush};
    case LeftChest:
    case CenterChest:
    case RightChest:
        return {"KnockoutBody", BodyPush, true};
    case LeftLiver:
    case CenterAbdomen:
    case RightLiver:
    case Groin:
        return {"KnockoutLiver", BodyPush, true};
    default:
        return {"KnockoutChin", ChinPush};
    }
}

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
