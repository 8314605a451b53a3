#pragma once

#include <functional>

namespace Kestrava::Settings::SfxLevel {

/// Says where the player's sound-effects volume comes from. With an empty function it is 1.
void SetSource(std::function<float()> source);

float Current();
/// The volume at which to play an effect that was authored at `volume`.
float Scaled(float volume);

} // namespace Kestrava::Settings::SfxLevel
