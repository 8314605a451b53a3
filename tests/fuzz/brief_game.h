#pragma once

#include "core/preferences.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrava::Fuzz {

inline std::string_view AsText(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

/// All that the game reads from outside. The tables are the real ones unless they are replaced.
struct GameInput {
    GameInput();

    Core::MemoryPreferences preferences;
    std::string_view rosterCsv;
    std::string_view cardsCsv;
};

/// Starts the game as its root does, gives every command, fights, saves and loads that save again. It aborts when a
/// wallet is spoilt, the fights stop or the game rejects its own save; all else is for the sanitizers to see.
void PlayBriefly(GameInput& input);

} // namespace Kestrava::Fuzz
