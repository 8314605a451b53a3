#pragma once

#include "base/event.h"
#include "platform/physics/rigid_body.h"

#include <memory>

namespace Kestrava::Engine {

class BulletWorld;
class Scene;

/// One slice of a physics step.
struct Substep {
    float seconds = 0.0f;
    float from = 0.0f; ///< Its start and end as shares of the whole step.
    float to = 1.0f;
};

/// The rigid bodies of one scene, over an endless floor at height 0: `scene.System<PhysicsWorld>()`.
class PhysicsWorld {
public:
    static constexpr float Gravity = 9.81f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();

    /// Lets two colliders pass through each other, or touch again. Colliders that have gone are skipped.
    void IgnoreCollision(ColliderId first, ColliderId second, bool ignore);
    bool IsCollisionIgnored(ColliderId first, ColliderId second) const;

    Event<float> StepBeginning; ///< With the step's length in seconds.
    Event<const Substep&> SubstepBeginning;
    Event<float> StepEnded; ///< Before the bodies report their contacts.

    /// For this module's own bodies and constraints.
    BulletWorld& Native() const { return *_native; }

private:
    void Step(float seconds);

    std::unique_ptr<BulletWorld> _native;
    Subscription _stepping;
};

} // namespace Kestrava::Engine
