/*
 * Takes the fuzzer's bytes as the roster table, looks up many of its fighters and then plays a
 * brief game with it.
 */
#include "base/log.h"
#include "career/roster_database.h"
#include "fuzz/brief_game.h"

using namespace Kestrava;
using namespace Kestrava::Fuzz;

namespace {

/// Past the authored boards, whose fighters the generated ones are drawn from.
constexpr int BoardsRead = 12;

// The brief game starts afresh and finishes four fights, so it would never meet the fighters of
// the later boards by itself.
void MeetEveryFighter(std::string_view csv) {
    const LogCapture silence;
    const Career::RosterDatabase roster(csv);
    for (int board = 0; board < BoardsRead; ++board) {
        for (int position = 1; position <= Core::GameConfig::ChampionPosition; ++position)
            roster.Get(board, position).GlobalStage();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    GameInput input;
    input.rosterCsv = AsText(bytes, size);
    MeetEveryFighter(input.rosterCsv);
    PlayBriefly(input);
    return 0;
}
