/*
 * Finds a fighter for a place without an authored one: an authored fighter of the previous board
 * moves up four positions, or else one is drawn from a generator seeded by the place. Nothing is
 * stored, so a repeated call works the same fighter out again. Generate asks the database only for
 * authored entries, so the two do not call each other in a circle.
 */
#include "career/procedural_generator.h"

#include "base/random.h"
#include "career/roster_database.h"

namespace Kestrava::Career::ProceduralGenerator {

using Core::ArchetypeType;
using Core::FighterSize;

namespace {

/// How many places a veteran has climbed since the previous board.
constexpr int VeteranClimb = 4;

// By `FighterSize`.
constexpr std::array StrikerSizeShares{0.2, 0.55, 0.2, 0.05};
constexpr std::array WrestlerSizeShares{0.05, 0.45, 0.35, 0.15};

std::int64_t HashSeed(int globalBoard, int position) {
    // Widened to 64 bits before multiplying, so no board overflows. Positions 1 to 10 are below
    // the factor 31, so no two places share a seed: board 2, position 3 gives 62 + 3 + 16337 =
    // 16402.
    return std::int64_t{globalBoard} * 31 + position + 16337;
}

FighterSize PickSize(ArchetypeType archetype, Random& rng) {
    const auto& shares = archetype == ArchetypeType::Wrestler ? WrestlerSizeShares : StrikerSizeShares;
    // A draw of 0.3 with the striker shares passes 0.2 and stops at 0.2 + 0.55 = 0.75, which is
    // index 1.
    const double draw = rng.NextDouble();
    double runningSum = 0;
    for (std::size_t size = 0; size < shares.size(); ++size) {
        runningSum += shares[size];
        if (draw < runningSum)
            return static_cast<FighterSize>(size);
    }
    return FighterSize::Normal;
}

FighterDef Invent(int globalBoard, int position) {
    // Every draw advances the generator, so adding, removing or reordering draws below changes the
    // invented fighters.
    Random rng(HashSeed(globalBoard, position));
    FighterDef fighter;
    fighter.personId = "gen_" + std::to_string(globalBoard) + "_" + std::to_string(position);
    fighter.globalBoard = globalBoard;
    fighter.position = position;
    fighter.archetype = rng.Next(2) == 0 ? ArchetypeType::Wrestler : ArchetypeType::Striker;
    fighter.firstName = rng.Pick(fighter.archetype == ArchetypeType::Wrestler ? WrestlerFirstNames : StrikerFirstNames);
    fighter.lastName = rng.Pick(LastNames);
    fighter.nickname = rng.Pick(Nicknames);
    fighter.size = PickSize(fighter.archetype, rng);
    if (fighter.IsChampion() && fighter.size != FighterSize::Brute)
        fighter.size = static_cast<FighterSize>(static_cast<int>(fighter.size) + 1);
    return fighter;
}

FighterDef AsVeteran(FighterDef fighter, int globalBoard, int position) {
    fighter.globalBoard = globalBoard;
    fighter.position = position;
    fighter.isVeteran = true;
    return fighter;
}

} // namespace

FighterDef Generate(const RosterDatabase& db, int globalBoard, int position) {
    // Positions 5 to 9 look back to 1 to 5 of the previous board. Lower positions have nobody four
    // places below, and the champion is never a veteran.
    if (position > VeteranClimb && position <= Core::GameConfig::CellsPerBoard) {
        if (const FighterDef* previous = db.TryGetPrevious(globalBoard, position - VeteranClimb))
            return AsVeteran(*previous, globalBoard, position);
    }
    return Invent(globalBoard, position);
}

} // namespace Kestrava::Career::ProceduralGenerator
