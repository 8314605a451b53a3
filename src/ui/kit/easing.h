#pragma once

/// Curves from 0 at t = 0 to 1 at t = 1.
namespace Kestrava::UI::Easing {

constexpr float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

constexpr float InCubic(float t) {
    return t * t * t;
}

constexpr float OutCubic(float t) {
    return 1 - InCubic(1 - t);
}

constexpr float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

/// Swings past 1 before it settles; an `overshoot` of 1.70158 goes a tenth too far.
constexpr float OutBack(float t, float overshoot) {
    const float left = 1 - t;
    return 1 - left * left * ((overshoot + 1) * left - overshoot);
}

} // namespace Kestrava::UI::Easing
