/*
 * Plays a brief game with the fuzzer's bytes as its card table.
 */
#include "fuzz/brief_game.h"

using namespace Kestrava::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    GameInput input;
    input.cardsCsv = AsText(bytes, size);
    PlayBriefly(input);
    return 0;
}
