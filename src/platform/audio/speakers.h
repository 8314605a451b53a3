#pragma once

#include "platform/scene/component.h"

namespace Kestrava::Engine {

/// Connects its scene's mixer to the machine's speakers, and rests them while the scene is in the background. Add it
/// before anything plays.
class Speakers : public Component {
private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace Kestrava::Engine
