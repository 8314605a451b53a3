#pragma once

#include "voice.h"

#include <string>

namespace Kestrava::SoundBake {

/// Everything needed to render one sound file.
struct Sound {
    std::string name;
    float seconds = 0;
    bool loops = false;     ///< What rings past the end is folded onto the start, so that the two join.
    float peakDecibels = 0; ///< Level of the loudest sample, relative to full scale.
    float drive = 0;        ///< Saturation; 0 is clean. It lets a low thud be heard on a small speaker.
    float room = 0;         ///< Level of the reverberation.
    float roomSeconds = 1;  ///< How long the reverberation takes to fall by 60 dB.
    std::vector<Voice> voices;

    Samples Render() const;
};

} // namespace Kestrava::SoundBake
