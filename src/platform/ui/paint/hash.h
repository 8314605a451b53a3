/*
 * Folds values word by word into one 64-bit hash, for finding out whether what is drawn has
 * changed.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace Kestrava::Engine::Ui {

constexpr std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

/// Hashes the bytes of plain values, which must have no padding.
template <class... Values>
std::uint64_t HashValues(const Values&... values) {
    std::uint64_t hash = 1;
    const auto add = [&hash]<class Value>(const Value& value) {
        if constexpr (sizeof(Value) == 1) {
            hash = Mix(hash, std::bit_cast<std::uint8_t>(value));
        } else {
            using Word = std::conditional_t<sizeof(Value) % 8 == 0, std::uint64_t, std::uint32_t>;
            // Sizes divisible by eight go in as 64-bit words, others as 32-bit ones: 12 bytes make
            // three words. A size of 2 or 6 does not compile.
            for (const Word word : std::bit_cast<std::array<Word, sizeof(Value) / sizeof(Word)>>(value)) {
                hash = Mix(hash, word);
            }
        }
    };
    (add(values), ...);
    return hash;
}

} // namespace Kestrava::Engine::Ui
