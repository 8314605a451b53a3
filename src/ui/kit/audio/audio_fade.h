#pragma once

#include "base/subscription.h"
#include "ui/kit/audio/volume_ramp.h"

namespace Kestrava::Engine {
class Scene;
}

namespace Kestrava::MetaUI {

/// The scene system that keeps the game silent behind the loading screen and brings its sound in afterwards.
class AudioFade {
public:
    explicit AudioFade(Engine::Scene& scene) : _scene(scene) {}

    void Mute();
    /// Starts the music and raises the master volume from where it is, in real time.
    void FadeIn();
    void StopFade() { _frame.Disconnect(); }

private:
    void Advance();

    Engine::Scene& _scene;
    VolumeRamp _fade;
    Subscription _frame;
};

} // namespace Kestrava::MetaUI
