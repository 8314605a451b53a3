#include "fight/outcome/addressed_roll.h"

namespace Kestrava::Fight::FightResolver {

namespace {

/// Negative values are widened with zeros, not with their sign.
std::uint64_t Widen(std::uint32_t field) {
    return field;
}

/// SplitMix64. It is spelled out here rather than shared with `Random`, because no roll may change when that does.
std::uint64_t Scramble(std::uint64_t bits) {
    bits += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace

double AddressedUnit(const FightInput& input, std::uint64_t salt) {
    const std::uint32_t attempts =
        static_cast<std::uint32_t>(input.winsOverEnemy) + static_cast<std::uint32_t>(input.lossesToEnemy);
    std::uint64_t address = Widen(input.arenaIndex) * 0xC2B2AE3D27D4EB4F;
    address ^= Widen(input.boardInArena) * 0x165667B19E3779F9;
    address ^= Widen(attempts) * 0x85EBCA77C2B2AE63;
    address ^= Widen(input.enemyPosition) * 0x27D4EB2F165667C5;
    address ^= Widen(input.rollSalt) * 0x9E3779B97F4A7C15;
    address ^= salt * 0xD6E8FEB86659FD93;
    return static_cast<double>(Scramble(address) >> 11) * 0x1p-53;
}

} // namespace Kestrava::Fight::FightResolver
