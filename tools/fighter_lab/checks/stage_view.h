#pragma once

#include "presentation/fighter/engine_types.h"

namespace Kestrava::Lab {

/// What the game's camera shows of the canvas, for judging where a body ends up.
namespace StageView {

/// A camera that frames the stage as the game's does on a phone, for the walks' off-screen points.
void AddGameCamera(Engine::Scene& scene);

/// Whether `point` lies within the width of the game's picture when the camera is centred on `centreX`.
bool InView(Engine::Vec3 point, float centreX);

} // namespace StageView

} // namespace Kestrava::Lab
