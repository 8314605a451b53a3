#pragma once

#include "presentation/fighter/sparring.h"

#include <vector>

namespace Kestrava::Lab {

/// Watches both fighters, as they are drawn, for what must never happen in any exchange. Metres.
class MotionProbe {
public:
    explicit MotionProbe(const Varkos::Fighter::Sparring& sparring);

    /// After each frame.
    void Observe();

    /// The deepest that any body's capsule has been in the floor.
    float BelowFloor() const { return _belowFloor; }

    /// The farthest that any hips or head have moved in one frame.
    float MaxJump() const { return _maxJump; }

    bool SawNonFinitePose() const { return _sawNonFinitePose; }

private:
    struct Landmark {
        const Engine::Transform* bone;
        Engine::Vec3 position;
    };

    std::vector<const Engine::Muscle*> _muscles;
    std::vector<Landmark> _landmarks;
    float _belowFloor = 0.0f;
    float _maxJump = 0.0f;
    bool _sawNonFinitePose = false;
};

} // namespace Kestrava::Lab
