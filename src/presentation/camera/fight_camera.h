#pragma once

#include "presentation/camera/fight_camera_controller.h"

namespace Varkos {

/// Builds the camera that the fight is watched through, and the two world markers that it fits to the court.
/// The home screen's anchors must exist before the first frame.
FightCameraController& CreateFightCamera(Kestrava::Engine::Scene& scene);

} // namespace Varkos
