#pragma once

#include "fighter_lab/show/show.h"
#include "platform/render/camera.h"

namespace Kestrava::Lab {

/// A picture of that width with the shape of the game's court.
Engine::PixelSize CourtSize(int width);

/// Adds the arena, and a camera that sees it as the game's does.
Engine::Camera& BuildLabSet(Engine::Scene& scene, const ShowOptions& options);

} // namespace Kestrava::Lab
