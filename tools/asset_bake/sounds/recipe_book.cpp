/*
 * Turns XML recipes into sounds that are ready to render. A sound's voices come from its own
 * "voice" elements and from its "notes" lines, where a parsed score is played on an instrument of
 * the same book. They end up in one list, which is then varied with dice seeded from the sound's
 * name. The dice are shared along that list, so adding or moving a voice changes the variation of
 * those after it.
 */
#include "recipe_book.h"

#include "base/assets.h"
#include "base/errors.h"
#include "base/random.h"
#include "score.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <numeric>
#include <string_view>

namespace Kestrava::SoundBake {
namespace {

/// Seeded from the sound's name, so that a bake always gives the same file and editing one recipe moves no other.
Random DiceFor(const std::string& name) {
    // Unsigned, so long names wrap around harmlessly: "ab" gives 31 * 97 + 98 = 3105.
    const auto stir = [](std::uint32_t hash, char letter) { return 31 * hash + static_cast<std::uint32_t>(letter); };
    return Random(std::accumulate(name.begin(), name.end(), std::uint32_t{0}, stir));
}

/// The enumerator whose position in `words` the attribute names; the first when the attribute is absent.
template <typename Enum>
Enum ReadChoice(pugi::xml_attribute attribute, std::initializer_list<std::string_view> words) {
    // The words must be listed in the order of the enumerators, because the index is cast
    // directly: "saw" is word 2 and so Wave::Saw.
    int index = 0;
    for (const std::string_view word : words) {
        if (!attribute || word == attribute.value())
            return static_cast<Enum>(index);
        ++index;
    }
    throw FormatError(std::string("unknown ") + attribute.name() + " '" + attribute.value() + "'");
}

// Without a target the sweep stays where it starts: hz="200" alone gives 200 to 200. A missing
// start reads as 0.
Sweep ReadSweep(pugi::xml_node node, const char* from, const char* to, const char* seconds) {
    const float start = node.attribute(from).as_float();
    return {start, node.attribute(to).as_float(start), node.attribute(seconds).as_float(1)};
}

// Attributes left out take the defaults of the Envelope struct, so those are changed in one place.
Envelope ReadEnvelope(pugi::xml_node node) {
    const Envelope usual;
    return {.attack = node.attribute("attack").as_float(usual.attack),
            .decay = node.attribute("decay").as_float(usual.decay),
            .sustain = node.attribute("sustain").as_float(usual.sustain),
            .hold = node.attribute("hold").as_float(usual.hold),
            .release = node.attribute("release").as_float(usual.release)};
}

Voice ReadVoice(pugi::xml_node node) {
    return {.wave = ReadChoice<Wave>(node.attribute("wave"), {"sine", "triangle", "saw", "square", "noise"}),
            .pitch = ReadSweep(node, "hz", "hzTo", "glide"),
            .filter = ReadChoice<FilterKind>(node.attribute("filter"), {"none", "low", "band", "high"}),
            .cutoff = ReadSweep(node, "cutoff", "cutoffTo", "sweep"),
            .resonance = node.attribute("q").as_float(Voice{}.resonance),
            .envelope = ReadEnvelope(node),
            .start = node.attribute("at").as_float(),
            .gain = node.attribute("gain").as_float(1)};
}

/// One layer of an instrument, sounding one note.
Voice PlayNote(pugi::xml_node layer, const Note& note, float lineStart, float stepSeconds) {
    Voice voice = ReadVoice(layer);
    // A ratio ties the layer to the note: it is read as a sweep and scaled to hertz, so a ratio of
    // 2 on a 440 Hz note sounds at 880. The note's length then replaces the layer's own hold.
    // Without a ratio the layer keeps its pitch and hold, which is what drum hits need, as their
    // notes carry 0 hertz.
    if (const pugi::xml_attribute ratio = layer.attribute("ratio")) {
        voice.pitch = ReadSweep(layer, ratio.name(), "ratioTo", "glide").Scaled(note.hertz);
        voice.envelope.hold = static_cast<float>(note.heldSteps) * stepSeconds;
    }
    // Added to the layer's own delay: step 3 of 0.25 seconds in a line that starts at 1 adds 1.75.
    voice.start += lineStart + static_cast<float>(note.step) * stepSeconds;
    voice.gain *= note.loudness;
    return voice;
}

pugi::xml_node InstrumentOf(pugi::xml_node line) {
    const std::string name = line.attribute("instrument").value();
    // Two levels up, from the line to its sound and on to the root, where the instruments stand
    // beside the sounds.
    const pugi::xml_node book = line.parent().parent();
    const pugi::xml_node instrument = book.find_child_by_attribute("instrument", "name", name.c_str());
    if (!instrument)
        throw FormatError("unknown instrument '" + name + "'");
    return instrument;
}

void AddLine(pugi::xml_node line, std::vector<Voice>& voices) {
    const pugi::xml_node instrument = InstrumentOf(line);
    const Score score = Score::Parse(line.child_value());
    const float step = line.attribute("step").as_float();
    // Passes follow each other by the full length of the score, rests included: 16 steps of 0.25
    // seconds put the second pass 4 seconds after the first. A repeat of 0 adds nothing.
    for (int pass = 0; pass < line.attribute("repeat").as_int(1); ++pass) {
        const float start = line.attribute("at").as_float() + static_cast<float>(pass * score.steps) * step;
        for (const Note& note : score.notes)
            for (const pugi::xml_node layer : instrument.children("voice")) {
                voices.push_back(PlayNote(layer, note, start, step));
                // Comes on top of the layer's gain and the note's loudness, which PlayNote has
                // already multiplied.
                voices.back().gain *= line.attribute("gain").as_float(1);
            }
    }
}

// Each stray is a new factor; a spread of 0.1 draws from 0.9 to 1.1. The order of the draws is
// part of the result: a draw added or moved here changes existing sounds.
void Vary(Voice& voice, float spread, Random& dice) {
    const auto stray = [&] { return dice.Range(1 - spread, 1 + spread); };
    // One factor scales both ends, so the sweep keeps its interval while its pitch shifts.
    voice.pitch = voice.pitch.Scaled(stray());
    voice.cutoff = voice.cutoff.Scaled(stray());
    voice.envelope.decay *= stray();
    voice.gain *= stray();
    // Drawn even when the spread is 0, so that noise voices do not all repeat the same noise.
    voice.noiseSeed = dice.Next();
}

Sound ReadSound(pugi::xml_node recipe, const std::string& name) {
    constexpr float UsualPeakDecibels = -3;
    Sound sound{.name = name,
                .seconds = recipe.attribute("seconds").as_float(),
                .loops = recipe.attribute("loop").as_bool(),
                .peakDecibels = recipe.attribute("peak").as_float(UsualPeakDecibels),
                .drive = recipe.attribute("drive").as_float(),
                .room = recipe.attribute("room").as_float(),
                .roomSeconds = recipe.attribute("roomSeconds").as_float(1),
                .voices = {}};
    // A missing length reads as 0 and is refused here too.
    if (sound.seconds <= 0 || sound.peakDecibels >= 0)
        throw FormatError(name + " needs a length above 0 and a peak below 0");
    for (const pugi::xml_node voice : recipe.children("voice"))
        sound.voices.push_back(ReadVoice(voice));
    for (const pugi::xml_node line : recipe.children("notes"))
        AddLine(line, sound.voices);
    // Rolled after the voices are gathered, so that played notes vary as well as single voices.
    Random dice = DiceFor(name);
    for (Voice& voice : sound.voices)
        Vary(voice, recipe.attribute("vary").as_float(), dice);
    return sound;
}

} // namespace

std::vector<Sound> ReadRecipeBook(const std::string& asset) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(ReadAsset(asset).c_str()); !result)
        throw FormatError(asset + ": " + result.description());
    std::vector<Sound> sounds;
    for (const pugi::xml_node recipe : document.child("sounds").children("sound")) {
        const std::string name = recipe.attribute("name").value();
        const int variants = recipe.attribute("variants").as_int();
        // No variants means one sound under the plain name. Three variants of "hit" give hit_1,
        // hit_2 and hit_3, which differ because each name seeds its own dice.
        if (variants == 0)
            sounds.push_back(ReadSound(recipe, name));
        for (int number = 1; number <= variants; ++number)
            sounds.push_back(ReadSound(recipe, name + "_" + std::to_string(number)));
    }
    return sounds;
}

} // namespace Kestrava::SoundBake
