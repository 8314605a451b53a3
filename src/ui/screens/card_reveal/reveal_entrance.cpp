/*
 * Poses the portrait and the rays from the time since the call, not from a count of frames, so
 * late frames do not alter the pace or the end.
 */
#include "ui/screens/card_reveal/reveal_entrance.h"

#include "base/numeric.h"
#include "ui/kit/easing.h"

namespace Kestrava::UI::Scouting {
namespace {

constexpr float SpringSeconds = 0.45f;
constexpr float SpringOvershoot = 2.2f;
constexpr float PortraitStartScale = 0.35f;
constexpr float PortraitStartDegrees = -14;
constexpr float WheelSeconds = 1.4f;
constexpr float RaysStartDegrees = -60;

} // namespace

ScheduledTask PlayRevealEntrance(const Element& overlay) {
    const auto pose = [portrait = overlay.Get("scouting-reveal-portrait"), rays = overlay.Get("scouting-reveal-rays"),
                       startedAt = overlay.Now()] {
        const auto seconds = static_cast<float>(portrait.Now() - startedAt);
        // The spring passes 1 before it settles: at 1.1 the scale is 1.065 and the tilt +1.4
        // degrees.
        const float spring = Easing::OutBack(Clamp01(seconds / SpringSeconds), SpringOvershoot);
        portrait.SetScale(std::lerp(PortraitStartScale, 1.0f, spring)).SetRotation(PortraitStartDegrees * (1 - spring));
        rays.SetRotation(RaysStartDegrees * (1 - Easing::OutCubic(Clamp01(seconds / WheelSeconds))));
    };
    // Sets the starting pose now, without waiting for the first scheduled tick.
    pose();
    return overlay.ScheduleEvery(FrameMs, pose);
}

} // namespace Kestrava::UI::Scouting
