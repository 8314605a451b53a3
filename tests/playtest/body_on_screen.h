#pragma once

#include "platform/animation/animator.h"
#include "platform/render/camera.h"

namespace Kestrava::Playtest {

/// The parts of a fighter that an overlay may hide: never his head or torso, a limb at worst.
enum class BodyPart { Head, Torso, Limb };

/// A round patch of a fighter's body as it is seen, in screen pixels with y up.
struct BodyDisc {
    BodyPart part;
    Engine::Vec2 centre;
    float radius;
};

/// The fighter's body as discs strung along his bones: enough of them that no overlay can lie over a part unseen.
std::vector<BodyDisc> BodyOnScreen(const Engine::Animator& animator, const Engine::Camera& camera,
                                   Engine::Vec2 screenPixels);

} // namespace Kestrava::Playtest
