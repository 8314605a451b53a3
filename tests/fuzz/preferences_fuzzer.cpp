/*
 * Reads the fuzzer's bytes as a preferences file and plays a brief game on the values.
 */
#include "fuzz/brief_game.h"
#include "platform/storage/preferences_file.h"

#include <cstdlib>

using namespace Kestrava;
using namespace Kestrava::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::optional<Engine::PreferenceValues> values = Engine::ParsePreferences(AsText(bytes, size));
    if (!values)
        return 0;
    // Compares values and not texts, because the input may be laid out differently from what the
    // serializer writes.
    if (Engine::ParsePreferences(Engine::SerializePreferences(*values)) != values)
        std::abort();

    GameInput input;
    // A value that is not a text is taken as a float; std::get would throw on another type.
    for (const auto& [key, value] : *values) {
        if (const auto* text = std::get_if<std::string>(&value))
            input.preferences.SetString(key, *text);
        else
            input.preferences.SetFloat(key, std::get<float>(value));
    }
    PlayBriefly(input);
    return 0;
}
