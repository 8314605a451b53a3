/*
 * Reads a line of music into notes on a grid. Parse keeps the current position in score.steps: new
 * notes are placed there, and a hold lengthens the notes that end there. The counter moves on
 * after each word but a bar line, so rests count towards the length.
 */
#include "score.h"

#include "base/errors.h"

#include <cmath>
#include <sstream>
#include <string_view>

namespace Kestrava::SoundBake {
namespace {

constexpr float SoftHitLoudness = 0.45f;

/// The frequency of a name such as "F#3", in equal temperament with A4 at 440 Hz.
float Hertz(const std::string& name) {
    // A letter's position is its distance from C in semitones; the blanks stand for the black
    // keys, and there is none between E and F.
    constexpr std::string_view Keyboard = "C D EF G A B";
    // A4 is 12 * 4 + 9 = 57. A3 is 45, an octave lower, and gives 220 Hz.
    constexpr int SemitonesBelowA4 = 57;
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    // The length is tested first, so front and back are not reached for the empty name in
    // "A3++C4".
    if ((name.size() != 2 && !sharp && !flat) || Keyboard.find(name.front()) == Keyboard.npos || name.back() < '0' ||
        name.back() > '9')
        throw FormatError("'" + name + "' is not a note");
    // The flags count as 0 or 1: "Bb2" is 24 + 11 - 1 = 34.
    const int semitone = 12 * (name.back() - '0') + static_cast<int>(Keyboard.find(name.front())) + sharp - flat;
    return 440 * std::exp2(static_cast<float>(semitone - SemitonesBelowA4) / 12);
}

// Matches the notes that end exactly here, so a chord is held whole. After a rest nothing matches,
// and the hold acts as another rest.
void HoldPreviousStep(Score& score) {
    for (Note& note : score.notes)
        if (note.step + note.heldSteps == score.steps)
            ++note.heldSteps;
}

void AddChord(Score& score, const std::string& word) {
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');)
        score.notes.push_back({.hertz = Hertz(name), .step = score.steps});
}

} // namespace

Score Score::Parse(const std::string& text) {
    Score score;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        if (word == "-")
            HoldPreviousStep(score);
        else if (word == "x" || word == "o")
            score.notes.push_back({.step = score.steps, .loudness = word == "x" ? 1 : SoftHitLoudness});
        else if (word != ".")
            AddChord(score, word);
        ++score.steps;
    }
    return score;
}

} // namespace Kestrava::SoundBake
