#pragma once

#include <string>
#include <vector>

namespace Kestrava::SoundBake {

/// One note on a grid of equal steps.
struct Note {
    float hertz = 0;
    int step = 0;
    int heldSteps = 1;
    float loudness = 1;
};

/// A line of music, one blank-separated word a step:
///
///     A3  C#4  Bb2   a note           A3+C4+E4   a chord       -   holds the step before
///     x   o          a drum hit, loud or soft    .   a rest    |   a bar line; takes no time
struct Score {
    std::vector<Note> notes;
    int steps = 0;

    /// Throws FormatError for any other word.
    static Score Parse(const std::string& text);
};

} // namespace Kestrava::SoundBake
