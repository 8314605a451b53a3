/*
 * Plays a brief game on a save made from the fuzzer's bytes, with a mutator that mostly spoils
 * fields of a well-formed document.
 */
#include "base/errors.h"
#include "core/save/save_json.h"
#include "core/save_service.h"
#include "fuzz/brief_game.h"
#include "fuzz/save_mutator.h"

using namespace Kestrava;
using namespace Kestrava::Fuzz;

namespace {

constexpr int MostSpoiltFields = 8;
constexpr int ByteMutationOdds = 4; ///< One in so many.

std::string WithSpoiltFields(std::string_view text, Random& rng) {
    Core::SaveData document;
    try {
        document = Core::SaveDataFromJson(text);
    } catch (const FormatError&) {
        // A new game's document serves as well.
    }
    // Between one and eight fields are spoilt; the same one may be hit twice.
    for (int left = 1 + rng.Next(MostSpoiltFields); left > 0; --left)
        SpoilOneField(document, rng);
    return Core::ToJson(document);
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t capacity);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    Random rng(seed);
    // Raw byte changes mostly test the parser, while spoilt fields get past it to the game's own
    // logic, so the latter have three cases in four.
    if (rng.Next(ByteMutationOdds) == 0)
        return LLVMFuzzerMutate(bytes, size, capacity);
    // Copies at most the capacity and returns the number of bytes written, which is the new size;
    // a longer document arrives cut off.
    return WithSpoiltFields(AsText(bytes, size), rng).copy(reinterpret_cast<char*>(bytes), capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    GameInput input;
    input.preferences.SetString(Core::SaveService::DefaultKey, AsText(bytes, size));
    PlayBriefly(input);
    return 0;
}
