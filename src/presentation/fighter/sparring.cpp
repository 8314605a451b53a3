/*
 * Sets up two fighters half a unit either side of the scene's centre, makes each the other's
 * opponent, and advances the scene in fixed frames. Time scale calls that reach this object are
 * passed on to the scene's clock.
 */
#include "presentation/fighter/sparring.h"

#include "platform/scene/scene.h"
#include "presentation/fighter/fighter_factory.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

namespace Varkos::Fighter {
namespace {

constexpr float MarkFromCentre = 0.5f;

FighterAttackController& Spawn(Scene& scene, const char* name, float x, Core::FighterSize size) {
    const Vec3 mark{x, 0.0f, 0.0f};
    // A mark at x = -0.5 gives the blue corner and a facing along +x, toward the centre; the mark
    // must not be the centre itself, which gives no direction.
    const FighterCorner corner = x < 0 ? FighterCorner::Blue : FighterCorner::Red;
    return *CreateFighter(
                scene,
                {.name = name, .position = mark, .rotation = LookRotation(-mark), .size = size, .corner = corner})
                .GetComponent<FighterAttackController>();
}

} // namespace

Sparring::Sparring(Scene& scene, const SparringSizes& sizes)
    : _scene(scene), _timeScale(*this), _left(Spawn(scene, "Left", -MarkFromCentre, sizes.left)),
      _right(Spawn(scene, "Right", MarkFromCentre, sizes.right)) {
    _left.SetOpponent(&_right);
    _right.SetOpponent(&_left);
}

void Sparring::Step() const {
    _scene.Step(FrameSeconds);
}

void Sparring::Run(double realSeconds) const {
    // Rounded to whole frames: 1 s runs 60, 0.01 s runs one, and 0.008 s runs none.
    for (int frame = RoundToInt(realSeconds / FrameSeconds); frame > 0; --frame) {
        Step();
    }
}

void Sparring::SetScale(float scale) {
    _scene.GetTime().SetScale(scale);
}

float Sparring::FixedStep() const {
    return _scene.GetTime().FixedDelta();
}

void Sparring::SetFixedStep(float seconds) {
    _scene.GetTime().SetFixedDelta(seconds);
}

} // namespace Varkos::Fighter
