#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace Kestrava::Engine {
class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class Component;
class FullBodyIk;
class GameObject;
class Muscle;
class Ragdoll;
class Scene;
class Time;
class Transform;
struct ParticleTemplate;
} // namespace Kestrava::Engine

/// The fighters are built from the engine's types throughout, so they name them without a prefix.
namespace Varkos::Fighter {
using namespace Kestrava;
using namespace Kestrava::Engine;

inline Vec3 Horizontal(const Vec3& vector) {
    return {vector.x, 0.0f, vector.z};
}

} // namespace Varkos::Fighter
