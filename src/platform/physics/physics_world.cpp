/*
 * Drives the physics phase of a scene. Each step is cut into equal substeps, and each substep is
 * announced before Bullet advances by it, so that listeners can still set what the solver will
 * use. Contacts are reported once, after the last substep and after StepEnded.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/bullet/bullet_world.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace Kestrava::Engine {
namespace {

/// A hair over 5 ms, so that rounding never cuts the usual 20 ms step into five.
constexpr float LongestSubstep = 0.00501f;

} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : _native(std::make_unique<BulletWorld>()),
      _stepping(scene.Phase(FramePhase::Physics).Subscribe([this, &scene] { Step(scene.GetTime().Delta()); })) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::IgnoreCollision(ColliderId first, ColliderId second, bool ignore) {
    _native->SetIgnored(first, second, ignore);
}

bool PhysicsWorld::IsCollisionIgnored(ColliderId first, ColliderId second) const {
    return _native->IsIgnored(first, second);
}

void PhysicsWorld::Step(float seconds) {
    StepBeginning.Raise(seconds);
    // A step of 21 ms gives 4.19, rounded up to five substeps of 4.2 ms. A step of zero length
    // still runs one substep.
    const int substeps = std::max(1, static_cast<int>(std::ceil(seconds / LongestSubstep)));
    const float share = 1.0f / static_cast<float>(substeps);
    for (int index = 0; index < substeps; ++index) {
        const float from = share * static_cast<float>(index);
        SubstepBeginning.Raise({seconds * share, from, from + share});
        _native->Advance(seconds * share);
    }
    StepEnded.Raise(seconds);
    _native->ReportContacts();
}

} // namespace Kestrava::Engine
