/*
 * Turns the generator's 64-bit output into bounded integers and hexadecimal text, and draws seeds
 * from the system.
 */
#include "base/random.h"

#include "base/errors.h"

#include <random>

namespace Kestrava {

std::int64_t Random::UnpredictableSeed() {
    std::random_device source;
    const std::uint64_t high = source();
    return static_cast<std::int64_t>(high << 32 | source());
}

int Random::Next(int low, int limit) {
    if (limit < low)
        throw ArgumentOutOfRangeError("A random range must not end before it starts.");
    // Widened before subtracting, since the distance between two ints may not fit an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - low);
    // The high half of the product is below span: bits of 2^63 with a span of 10 give 5. A span of
    // 0 gives 0, hence `low`.
    const auto offset = static_cast<std::int64_t>((static_cast<unsigned __int128>(NextBits()) * span) >> 64);
    return static_cast<int>(low + offset);
}

std::string Random::NextHex(int digits) {
    std::string text;
    while (std::ssize(text) < digits)
        text += "0123456789abcdef"[Next(16)];
    return text;
}

} // namespace Kestrava
