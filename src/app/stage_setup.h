#pragma once

#include "presentation/playback/stage/fighter_flow_controller.h"

namespace Kestrava::App {

/// Adds the components of the fight stage to the systems object, and the fight camera to its scene.
Varkos::Fighter::FighterFlowController& AddStage(Engine::GameObject& systems);

} // namespace Kestrava::App
