#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace Kestrava {

/// A seeded generator with its own distributions, so that a seed gives the same draws with every compiler.
///
/// Keep draws out of function arguments, whose order of evaluation is not fixed.
class Random {
public:
    explicit Random(std::int64_t seed) : _state(Mix(static_cast<std::uint64_t>(seed))) {}

    /// A seed from the system's random source.
    static std::int64_t UnpredictableSeed();

    std::uint64_t NextBits() { return Mix(_state += Increment); }

    /// In [0, 2^31 - 1).
    int Next() { return Next(INT32_MAX); }
    /// In [0, limit); 0 when the limit is 0. A negative limit is an error.
    int Next(int limit) { return Next(0, limit); }
    /// In [low, limit); `low` when the two are equal. A limit below `low` is an error.
    int Next(int low, int limit);

    /// In [0, 1).
    double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }
    /// In [0, 1).
    float NextFloat() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }
    /// Between the two bounds.
    float Range(float low, float high) { return low + (high - low) * NextFloat(); }

    /// Lower-case hexadecimal digits, for identifiers.
    std::string NextHex(int digits);

    /// One element of a sequence that is not empty.
    template <class Sequence>
    decltype(auto) Pick(Sequence& items) {
        return items[static_cast<std::size_t>(Next(static_cast<int>(std::size(items))))];
    }

    template <class Sequence>
    void Shuffle(Sequence& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
            std::swap(items[last], items[Next(last + 1)]);
    }

private:
    static constexpr std::uint64_t Increment = 0x9E3779B97F4A7C15;

    /// The SplitMix64 finaliser: every input bit stirs every output bit.
    static constexpr std::uint64_t Mix(std::uint64_t bits) {
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t _state;
};

} // namespace Kestrava
