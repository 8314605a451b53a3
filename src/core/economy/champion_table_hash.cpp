/*
 * Condenses the champion table and the ladder constants into one short text, computed on the first
 * request and kept from then on. The values are fed in a fixed order, and reordering them changes
 * the text even when no number does.
 */
#include "base/numeric.h"
#include "core/config/career.h"
#include "core/economy/boards.h"
#include <cstdint>
#include <fmt/core.h>

namespace Kestrava::Core::EconomyFormulas {

namespace {

/// 32-bit FNV-1a over numbers, least significant byte first.
class Fingerprint {
public:
    void AddAll(const auto& values) {
        for (const auto value : values)
            Add(value);
    }

    std::string Text() const { return fmt::format("{:08x}", _hash); }

private:
    // The overloads separate whole numbers, fed as 4 bytes, from fractions, fed as 8.
    void Add(int value) { AddBytes(static_cast<std::uint32_t>(value), 4); }
    /// In whole thousandths.
    void Add(double value) { AddBytes(SaturatingCast<std::int64_t>(RoundHalfEven(value * 1000)), 8); }

    void AddBytes(std::uint64_t bits, int count) {
        // Shifting the value, and not reading its memory, makes the byte order the same on every
        // processor.
        for (int byte = 0; byte < count; ++byte, bits >>= 8)
            _hash = (_hash ^ static_cast<std::uint8_t>(bits)) * 16777619u;
    }

    std::uint32_t _hash = 0x811C9DC5;
};

std::string HashTables() {
    Fingerprint fingerprint;
    fingerprint.AddAll(GameConfig::ChampionPowerByBoard);
    fingerprint.AddAll(std::array{GameConfig::CellTopChampionRatio, GameConfig::CellLadderStep,
                                  GameConfig::BoardCellHighRatio, GameConfig::BoardChampionRatio});
    fingerprint.AddAll(GameConfig::EarlyChampionPowerBoards);
    fingerprint.AddAll(GameConfig::EarlyChampionPowerMultipliers);
    fingerprint.AddAll(GameConfig::EarlyCellLadderStepBoards);
    fingerprint.AddAll(GameConfig::EarlyCellLadderSteps);
    return fingerprint.Text();
}

} // namespace

const std::string& ChampionTableHash() {
    // A local static is initialized once, even with several threads, and lives until the program
    // ends, so the returned reference stays valid.
    static const std::string hash = HashTables();
    return hash;
}

} // namespace Kestrava::Core::EconomyFormulas
