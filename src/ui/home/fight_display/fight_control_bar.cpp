/*
 * Eases the split between the two fighters' fills towards a target. `SetTarget` only stores the
 * goal; `Animate` moves the shown value and draws it, so the bar stands still unless it is called
 * every frame.
 */
#include "ui/home/fight_display/fight_control_bar.h"

#include "platform/scene/math.h"

#include <algorithm>
#include <limits>

namespace Kestrava::UI::Home {
namespace {

constexpr float SmoothSeconds = 1.2f;
constexpr float CloseEnough = 0.001f;

// Runs the engine's vector smoothing along x alone. The velocity goes in and comes back out, and
// must be kept between calls for the motion to stay smooth.
float SmoothDamp(float current, float goal, float& velocity, float deltaTime) {
    constexpr float NoSpeedLimit = std::numeric_limits<float>::infinity();
    Engine::Vec3 along{velocity, 0, 0};
    const float next =
        Engine::SmoothDamp({current, 0, 0}, {goal, 0, 0}, along, SmoothSeconds, NoSpeedLimit, deltaTime).x;
    velocity = along.x;
    return next;
}

} // namespace

FightControlBar::FightControlBar(const Element& fight)
    : _playerFill(fight.Find("fight-control-player")), _opponentFill(fight.Find("fight-control-opponent")),
      _divider(fight.Find("fight-control-divider")) {
    Draw();
}

void FightControlBar::SetTarget(float control) {
    _target = std::clamp(control, -1.0f, 1.0f);
}

void FightControlBar::Animate(float deltaTime) {
    _current = SmoothDamp(_current, _target, _velocity, deltaTime);
    // Smoothing only creeps up on its goal, so the last thousandth is skipped and the speed
    // cleared.
    if (std::abs(_current - _target) <= CloseEnough) {
        _current = _target;
        _velocity = 0;
    }
    Draw();
}

void FightControlBar::Draw() const {
    // Maps -1..1 to a percentage: -1 gives 0, 0 gives 50 and 0.5 gives 75. The divider sits where
    // the two fills meet.
    const float playerShare = std::clamp(50 + 50 * _current, 0.0f, 100.0f);
    _playerFill.SetWidth(Percent(playerShare));
    _opponentFill.SetWidth(Percent(100 - playerShare));
    _divider.SetLeft(Percent(playerShare));
}

} // namespace Kestrava::UI::Home
