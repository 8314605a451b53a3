#pragma once

#include "platform/scene/math.h"

namespace Kestrava::ArenaEnvironment {

/// The octagon's fence: its eight sides stand this far from the centre of the canvas.
inline constexpr int FenceSideCount = 8;
inline constexpr float FenceFromCentre = 2.6f;

/// Metres along the floor from a point on the canvas to the nearest side of the fence; below 0 beyond it.
float FenceClearance(Engine::Vec3 point);

} // namespace Kestrava::ArenaEnvironment
