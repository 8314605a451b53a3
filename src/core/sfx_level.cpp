/*
 * Keeps one volume source for the whole program and asks it anew on each call, so it stores no
 * volume itself.
 */
#include "core/sfx_level.h"

namespace Kestrava::Settings::SfxLevel {

namespace {

std::function<float()> volumeSource;

} // namespace

void SetSource(std::function<float()> source) {
    volumeSource = std::move(source);
}

float Current() {
    return volumeSource ? volumeSource() : 1;
}

float Scaled(float volume) {
    return Current() * volume;
}

} // namespace Kestrava::Settings::SfxLevel
