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
    /// With the foot held, more of the push goes into tipping him back over it.
    constexpr float CalfPush = 0.4f;
    using enum HitTarget;
    // A kick low on the shin drives the foot itself along the canvas as the leg goes, so that foot is held while the
    // knee gives over it; one higher up drives the knee, and the foot goes with it.
    if (target == LeftShin || target == RightShin) {
        return {.state = "KnockoutLeg",
                .pushShare = CalfPush,
                .kickedFoot = target == LeftShin ? DyingFeet::Left : DyingFeet::Right};
    }
    if (IsLegTarget(target)) {
        return {.state = "KnockoutLeg", .pushShare = LegPush};
    }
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
